/* The suite's repository of document templates: code, description and kind of template; BDCHAVEQEV
   is the suite's own key of a template it delivers (17: the unemployment-insurance request). */
CREATE TABLE TREPOSITORIO (
  BDCODREP   INTEGER NOT NULL,
  BDDESCREP  VARCHAR(255),
  BDTIPREP   INTEGER,
  BDCHAVEQEV INTEGER,
  CONSTRAINT PK_TREPOSITORIO PRIMARY KEY (BDCODREP)
);
