/* Cost centres chosen for a database report, per connection: the cost-centre plan and the cost
   centre within it. */
CREATE GLOBAL TEMPORARY TABLE TMP_CUSTO_SELECT (
  BDCODCENTRO  INTEGER,
  BDCODTPCC    INTEGER
) ON COMMIT PRESERVE ROWS;
