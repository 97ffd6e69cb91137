-- The tables of the accounting program's database that KORVELIKA reads, layout "2": one file
-- for all years ("MERVANTO.GDB"); GIDBUT, BIRIM, AKHAR and MUHHAR carry the budget year YIL and
-- a budget line is identified by YIL and KAYNO together. EKNKOD, FNKKOD and EKACIK have no
-- year. Only the columns the program reads are declared. Used to build such databases for
-- tests and demonstrations; the program itself never writes to the accounting database.
-- Currency columns: NUMERIC(18,4).

CREATE TABLE GIDBUT (
    YIL     INTEGER NOT NULL,
    KAYNO   INTEGER NOT NULL,
    KKOD    VARCHAR(11),
    FKOD    VARCHAR(9),
    FTIP    VARCHAR(1),
    EKOD    VARCHAR(9),
    ODENEK  DOUBLE PRECISION,
    CONSTRAINT PK_GIDBUT PRIMARY KEY (YIL, KAYNO)
);

CREATE TABLE EKNKOD (
    EKOD  VARCHAR(9) NOT NULL,
    ACIK  VARCHAR(100),
    CONSTRAINT PK_EKNKOD PRIMARY KEY (EKOD)
);

CREATE TABLE FNKKOD (
    FKOD  VARCHAR(11) NOT NULL,
    ACIK  VARCHAR(100),
    CONSTRAINT PK_FNKKOD PRIMARY KEY (FKOD)
);

CREATE TABLE EKACIK (
    EKOD  VARCHAR(9) NOT NULL,
    ACIK  BLOB SUB_TYPE TEXT
);
CREATE INDEX IX_EKACIK_EKOD ON EKACIK (EKOD);

CREATE TABLE BIRIM (
    YIL    INTEGER,
    BKOD   VARCHAR(2),
    BIRIM  VARCHAR(50)
);
CREATE INDEX IX_BIRIM_BKOD ON BIRIM (YIL, BKOD);

-- TUR: '1' transfer from VEREN to ALAN, '2' cancellation, '3' addition.
CREATE TABLE AKHAR (
    YIL    INTEGER,
    TUR    VARCHAR(1),
    ALAN   INTEGER,
    VEREN  INTEGER,
    TUTAR  NUMERIC(18,4)
);
CREATE INDEX IX_AKHAR_ALAN ON AKHAR (YIL, ALAN);
CREATE INDEX IX_AKHAR_VEREN ON AKHAR (YIL, VEREN);

CREATE TABLE MUHHAR (
    YIL     INTEGER,
    BKAYNO  INTEGER,
    HKOD    VARCHAR(20),
    BORC    NUMERIC(18,4)
);
CREATE INDEX IX_MUHHAR_BKAYNO ON MUHHAR (YIL, BKAYNO);
