-- Payables of an incoming note: the number of a note's new payable.

-- The number of the next payable of a note: the note's number (" a " and the
-- complement number when the note has one), "-" and the title's position among
-- the note's payables, then "/" and the company's complement text when there
-- is one ("123-2/A"). The note's row is locked first, so two sessions adding a
-- payable to the same note never get the same position.
CREATE OR REPLACE FUNCTION orvik_fin.complemento_titulo(p_sequencial_nota_entrada numeric,
                                                        p_complemento_titulo text,
                                                        p_numero_complemento numeric DEFAULT NULL)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  v_numero   numeric;
  v_posicao  integer;
  v_texto    text;
BEGIN
  SELECT nota_entrada INTO v_numero FROM orvik_mat.nota_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada', p_sequencial_nota_entrada;
  END IF;
  SELECT COUNT(DISTINCT t.sequencial_titulo_pagar) + 1 INTO v_posicao
    FROM orvik_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
      OR EXISTS (SELECT 1 FROM orvik_mat.vencimentos_nota v
                  WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada
                    AND v.sequencial_titulo_pagar = t.sequencial_titulo_pagar);
  v_texto := COALESCE(trim(to_char(v_numero, 'FM999999999999')), '');
  IF COALESCE(p_numero_complemento, 0) > 0 THEN
    v_texto := v_texto || ' a ' || trim(to_char(p_numero_complemento, 'FM999999999999'));
  END IF;
  v_texto := v_texto || '-' || v_posicao;
  IF COALESCE(trim(p_complemento_titulo), '') <> '' THEN
    v_texto := v_texto || '/' || trim(p_complemento_titulo);
  END IF;
  RETURN left(v_texto, 20);
END;
$$;

-- Advances that a note may take over.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;
CREATE SCHEMA IF NOT EXISTS pkg_adiantamento_fornecedor;
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;

-- What of an advance title was compensated against other titles.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valorcompensacaoadiantamento(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(valor), 0) FROM orvik_fin.pagamento_tit_com_adiantamento
   WHERE sequencial_titulo_adiantamento = p_titulo;
$$;

-- What the supplier gives back of an advance: the receivables of its reimbursement.
CREATE OR REPLACE FUNCTION pkg_adiantamento_fornecedor.valor_ressarcimento(p_adiantamento numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(r.valor), 0) FROM orvik_fin.adiantamento_resarcimento a
    JOIN orvik_fin.titulo_receber r ON r.sequencial_titulo_receber = a.sequencial_titulo_receber
   WHERE a.id_adiantamento_fornecedor = p_adiantamento;
$$;

-- What is still free of an advance or contract title for a note: its value
-- less what note due dates paid of it, what it compensated against other
-- titles and what the supplier gave back of its advance.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.saldo_adiantamento(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT t.valor
         - COALESCE((SELECT SUM(v.valor_pago) FROM orvik_mat.vencimentos_nota v
                      WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0)
         - pkg_titulo_pagar.valorcompensacaoadiantamento(t.sequencial_titulo_pagar)
         - COALESCE(pkg_adiantamento_fornecedor.valor_ressarcimento(
               COALESCE(t.id_adiantamento_fornecedor,
                        (SELECT MIN(a.id_adiantamento_fornecedor) FROM orvik_fin.adiantamento_fornecedor a
                          WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar))), 0)
    FROM orvik_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_titulo;
$$;

-- Binds an advance or contract title to incoming note p_nota. The title's row
-- is locked first: one that another session bound meanwhile, or whose balance
-- is used up, is refused instead of being moved to this note.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.vincula_adiantamento(p_titulo numeric, p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_titulo orvik_fin.titulo_pagar%ROWTYPE;
  v_numero numeric;
BEGIN
  SELECT * INTO v_titulo FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo FOR UPDATE;
  IF v_titulo.sequencial_nota_entrada IS NOT NULL AND v_titulo.sequencial_nota_entrada <> p_nota THEN
    SELECT nota_entrada INTO v_numero FROM orvik_mat.nota_entrada
     WHERE sequencial_nota_entrada = v_titulo.sequencial_nota_entrada;
    RAISE EXCEPTION 'O Título % já foi vinculado à nota % por outro usuário!',
      p_titulo, COALESCE(CAST(v_numero AS varchar), CAST(v_titulo.sequencial_nota_entrada AS varchar));
  END IF;
  IF NOT FOUND OR COALESCE(pkg_titulo_pagar.saldo_adiantamento(p_titulo), 0) <= 0 THEN
    RAISE EXCEPTION 'O Título % não possui saldo em aberto para vincular à nota!', p_titulo;
  END IF;
  UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = p_nota WHERE sequencial_titulo_pagar = p_titulo;
END $$;
