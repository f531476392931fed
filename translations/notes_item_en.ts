<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_Nota_Avulsa_Detalhe_Item</name>
    <message>
        <source>Base Cálculo UF Destino</source>
        <translation>Destination State Base</translation>
    </message>
    <message>
        <source>Alíquota Interna UF Destino</source>
        <translation>Destination Internal Rate</translation>
    </message>
    <message>
        <source>Redução Base UF Destino</source>
        <translation>Destination Base Reduction</translation>
    </message>
    <message>
        <source>Alíquota Interestadual</source>
        <translation>Interstate Rate</translation>
    </message>
    <message>
        <source>% Partilha UF Destino</source>
        <translation>Destination Share %</translation>
    </message>
    <message>
        <source>% Fundo Combate Pobreza</source>
        <translation>Poverty Fund %</translation>
    </message>
    <message>
        <source>Valor Fundo Combate Pobreza</source>
        <translation>Poverty Fund Value</translation>
    </message>
    <message>
        <source>Valor ICMS UF Destino</source>
        <translation>Destination State ICMS</translation>
    </message>
    <message>
        <source>Valor ICMS UF Remetente</source>
        <translation>Origin State ICMS</translation>
    </message>
    <message>
        <source>Forma de Cálculo</source>
        <translation>Computation Form</translation>
    </message>
    <message>
        <source>Detalhes Serviços</source>
        <translation>Service Details</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Unitário Pauta</source>
        <translation>Price-list Unit Value</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Despesas Acessórias</source>
        <translation>Accessory Expenses</translation>
    </message>
    <message>
        <source>Desconto (%)</source>
        <translation>Discount (%)</translation>
    </message>
    <message>
        <source>Desconto Valor</source>
        <translation>Discount Value</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Impostos</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Exportação</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Patrimônio</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <source>Outros Impostos</source>
        <translation>Other Taxes</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Redução Base (%)</source>
        <translation>Base Reduction (%)</translation>
    </message>
    <message>
        <source>Valor Desoneração</source>
        <translation>Relief Value</translation>
    </message>
    <message>
        <source>Alíquota Desoneração</source>
        <translation>Relief Rate</translation>
    </message>
    <message>
        <source>ICMS Diferido (%)</source>
        <translation>Deferred ICMS (%)</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>Base Manual</source>
        <translation>Manual Base</translation>
    </message>
    <message>
        <source>Valor Imposto</source>
        <translation>Tax Value</translation>
    </message>
    <message>
        <source>Tributação Monofásica</source>
        <translation>Single-phase Taxation</translation>
    </message>
    <message>
        <source>ICMS sujeito a Retenção</source>
        <translation>ICMS Subject to Retention</translation>
    </message>
    <message>
        <source>Ad Rem</source>
        <translation>Ad Rem</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ICMS Retido Anteriormente</source>
        <translation>ICMS Retained Earlier</translation>
    </message>
    <message>
        <source>Base ICMS calculada com Pauta</source>
        <translation>ICMS base computed from the price list</translation>
    </message>
    <message>
        <source>Base ICMS ST</source>
        <translation>ICMS ST Base</translation>
    </message>
    <message>
        <source>Redução (%)</source>
        <translation>Reduction (%)</translation>
    </message>
    <message>
        <source>Alíquota ST</source>
        <translation>ST Rate</translation>
    </message>
    <message>
        <source>Valor ST</source>
        <translation>ST Value</translation>
    </message>
    <message>
        <source>ICMS ST Retido Anteriormente</source>
        <translation>ICMS ST Retained Earlier</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Alíquota (%)</source>
        <translation>Rate (%)</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>IPI Value</translation>
    </message>
    <message>
        <source>Situação PIS</source>
        <translation>PIS Situation</translation>
    </message>
    <message>
        <source>Alíquota PIS (%)</source>
        <translation>PIS Rate (%)</translation>
    </message>
    <message>
        <source>Situação COFINS</source>
        <translation>COFINS Situation</translation>
    </message>
    <message>
        <source>Alíquota COFINS (%)</source>
        <translation>COFINS Rate (%)</translation>
    </message>
    <message>
        <source>INSS</source>
        <translation>INSS</translation>
    </message>
    <message>
        <source>IRRF</source>
        <translation>IRRF</translation>
    </message>
    <message>
        <source>ISS</source>
        <translation>ISS</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Bens</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Write-off</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Inclui Adiantamento</source>
        <translation>Add Advance</translation>
    </message>
    <message>
        <source>Exclui Adiantamento</source>
        <translation>Remove Advance</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Write-off Type</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsible</translation>
    </message>
    <message>
        <source>PIS</source>
        <translation>PIS</translation>
    </message>
    <message>
        <source>COFINS</source>
        <translation>COFINS</translation>
    </message>
    <message>
        <source>OUTROS</source>
        <translation>OTHERS</translation>
    </message>
    <message>
        <source>IVA</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Rubro</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Inciso</source>
        <translation>Clause</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Item</name>
    <message>
        <source>Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!</source>
        <translation>This operation cannot be done: the ICMS Group is set not to compute DIFAL for a final-consumer customer who is an ICMS taxpayer!</translation>
    </message>
    <message>
        <source>Valor ad rem</source>
        <translation>Ad rem value</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Base ICMS Monofásico</source>
        <translation>Single-phase ICMS Base</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>Valor ICMS</source>
        <translation>ICMS Value</translation>
    </message>
    <message>
        <source>Valor Imposto</source>
        <translation>Tax Value</translation>
    </message>
    <message>
        <source>Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! Verifique também se o almoxarifado padrão está preenchido!</source>
        <translation>No fiscal classification for the selected product: it must be given in the product register! Also check that the default warehouse is filled in!</translation>
    </message>
    <message>
        <source>O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: </source>
        <translation>The PIS/COFINS tax situation code must be filled in the fiscal classification register: </translation>
    </message>
    <message>
        <source>na Aba &quot;Clientes&quot; para o cliente: </source>
        <translation>on the &quot;Clientes&quot; tab for the customer: </translation>
    </message>
    <message>
        <source>na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: </source>
        <translation>on the (PIS/COFINS - Final Consumer/Natural Person) tab for the CFOP variation: </translation>
    </message>
    <message>
        <source>O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: </source>
        <translation>The PIS/COFINS tax situation code must be filled in the fiscal classification register: </translation>
    </message>
    <message>
        <source> para variação por cfop: </source>
        <translation> for the CFOP variation: </translation>
    </message>
    <message>
        <source>O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser preenchido no cadastro de classificação fiscal: </source>
        <translation>The tax situation code for (PIS/COFINS - Final Consumer/Natural Person) must be filled in the fiscal classification register: </translation>
    </message>
    <message>
        <source>Código de produto inexistente. Por favor informe um produto válido!</source>
        <translation>Product code does not exist. Please enter a valid product!</translation>
    </message>
    <message>
        <source>Código de serviço inexistente. Por favor informe um serviço válido!</source>
        <translation>Service code does not exist. Please enter a valid service!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de serviços!</source>
        <translation>ATTENTION: The service given has no unit of measure registered. Please check the service register!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de produtos!</source>
        <translation>ATTENTION: The product given has no unit of measure registered. Please check the product register!</translation>
    </message>
    <message>
        <source>Verifique o Grupo de ICMS: </source>
        <translation>Check the ICMS Group: </translation>
    </message>
    <message>
        <source>. Não localizado Item para o Destino: </source>
        <translation>. No item found for the Destination: </translation>
    </message>
    <message>
        <source> e Categoria: </source>
        <translation> and Category: </translation>
    </message>
    <message>
        <source>, porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD</source>
        <translation>, but the Fiscal Document Adjustment Code of the Assessment and EFD was not given</translation>
    </message>
    <message>
        <source>, porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD </source>
        <translation>, but the ICMS Assessment Adjustment Code of the Assessment and EFD was not given </translation>
    </message>
    <message>
        <source>, porém não foi informado o Histórico da Apuração e EFD</source>
        <translation>, but the History of the Assessment and EFD was not given</translation>
    </message>
    <message>
        <source>, porém não foi informado a Observação da Apuração e EFD</source>
        <translation>, but the Observation of the Assessment and EFD was not given</translation>
    </message>
    <message>
        <source>ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de </source>
        <translation>ATTENTION: The ICMS Group has a Presumed Credit rate given for the state of </translation>
    </message>
    <message>
        <source>Por favor, corrija a parametrização ou contacte o Suporte!</source>
        <translation>Please correct the settings or contact Support!</translation>
    </message>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>Nature of operation does not exist !</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!</source>
        <translation>This nature of operation cannot be used: it is not within the state!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !</source>
        <translation>This nature of operation cannot be used: it is not an export/import !</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!</source>
        <translation>This nature of operation cannot be used: it is not outside the state!</translation>
    </message>
    <message>
        <source>Situação Tributária não cadastrada!</source>
        <translation>Tax situation not registered!</translation>
    </message>
    <message>
        <source>Rubro inválido ou não cadastrado!</source>
        <translation>Invalid or unregistered heading!</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produtos!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <source>Almoxarifado não localizado ou inativo!</source>
        <translation>Warehouse not found or inactive!</translation>
    </message>
    <message>
        <source>Verifique se o código foi digitado corretamente.</source>
        <translation>Check that the code was typed correctly.</translation>
    </message>
    <message>
        <source> Atenção </source>
        <translation> Attention </translation>
    </message>
    <message>
        <source>A quantidade de bens não pode ser maior que a quantidade total de itens!</source>
        <translation>The number of assets cannot be greater than the total quantity of the items!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.</source>
        <translation>Recalculate the DIFAL? The values of the DIFAL tab will be updated.</translation>
    </message>
    <message>
        <source>Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.</source>
        <translation>The ICMS ST values must be filled in for the ICMS tax situation selected.</translation>
    </message>
</context>
</TS>
