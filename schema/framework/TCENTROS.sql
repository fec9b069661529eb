/* The cost-centre charts: one row per chart (BDCODCENTRO) that holds centres in CENTROS_TPCC, so a
   list can join an entry's chart without a second copy of the centres. */
CREATE VIEW TCENTROS (BDCODCENTRO) AS
SELECT DISTINCT C.BDCODCENTRO FROM CENTROS_TPCC C;
