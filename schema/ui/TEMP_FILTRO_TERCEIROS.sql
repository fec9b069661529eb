/* Autonomous workers picked in an employee-contract edit, per connection: the worker's code and the
   connection that wrote the row (CURRENT_CONNECTION). */
CREATE GLOBAL TEMPORARY TABLE TEMP_FILTRO_TERCEIROS (
  BDCODTER   INTEGER,
  BDSESSION  BIGINT
) ON COMMIT PRESERVE ROWS;
