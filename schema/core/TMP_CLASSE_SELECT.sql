/* Worker classes chosen for a database report, per connection. */
CREATE GLOBAL TEMPORARY TABLE TMP_CLASSE_SELECT (
  BDCODCLA  INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;
