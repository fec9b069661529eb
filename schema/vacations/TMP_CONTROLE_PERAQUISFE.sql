/* Scratch rows of the acquisition-period checks, per connection (BDSESSAO = current_connection):
   the periods already judged in this connection. Emptied by the engine before each judgement. */
CREATE GLOBAL TEMPORARY TABLE TMP_CONTROLE_PERAQUISFE (
  BDSESSAO         BIGINT NOT NULL,
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDINIPERAQUISFE  DATE NOT NULL
) ON COMMIT PRESERVE ROWS;
