-- ORVIK.DIAS_UTEIS: working days of a company from p_inicio to p_fim, both
-- counted. Saturdays, Sundays and the holidays of the company (or of every
-- company, ORVIK_FIN.FERIADO) are not working days; called with one day twice
-- it answers 1 for a working day and 0 otherwise.
CREATE OR REPLACE FUNCTION orvik.dias_uteis(p_empresa numeric, p_inicio timestamp, p_fim timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CAST(COUNT(*) AS numeric)
    FROM generate_series(CAST(p_inicio AS date), CAST(p_fim AS date), interval '1 day') AS g(dia)
   WHERE EXTRACT(ISODOW FROM g.dia) < 6
     AND NOT EXISTS (SELECT 1 FROM orvik_fin.feriado f
                      WHERE f.data = CAST(g.dia AS date)
                        AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_empresa))
$$;
