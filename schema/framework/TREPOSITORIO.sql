/* The suite's repository of document templates: code, description and kind of template. */
CREATE TABLE TREPOSITORIO (
  BDCODREP   INTEGER NOT NULL,
  BDDESCREP  VARCHAR(255),
  BDTIPREP   INTEGER,
  CONSTRAINT PK_TREPOSITORIO PRIMARY KEY (BDCODREP)
);
