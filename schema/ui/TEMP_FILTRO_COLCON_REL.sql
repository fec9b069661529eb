/* Employees picked in an employee-contract edit, per connection: the edit's component name in
   capitals, company and employee. */
CREATE GLOBAL TEMPORARY TABLE TEMP_FILTRO_COLCON_REL (
  BDCOMP    VARCHAR(100),
  BDCODEMP  INTEGER,
  BDCODCOL  INTEGER
) ON COMMIT PRESERVE ROWS;
