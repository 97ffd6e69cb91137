-- KORVELIKA yearly database (TSNR<year>.GDB), schema version 19.002.
--
-- Created with default character set WIN1254 (collation PXW_TURK, see below), so every text
-- column stores Turkish letters in one byte; the program itself connects with UTF8 and Firebird
-- converts.
-- The creator runs the statements one by one, in order; a statement ends with ';' at the end
-- of a line.
--
-- Type rules: text n = VARCHAR(n), small = SMALLINT, integer = INTEGER, float / real /
-- floating point = DOUBLE PRECISION, currency = NUMERIC(18,4), memo / text blob =
-- BLOB SUB_TYPE TEXT, picture = BLOB SUB_TYPE BINARY.
--
-- Keys: a primary key (or unique constraint) stands where the program treats a column as the
-- identity of a row.
--
-- Foreign keys tie a reference to a definition where the program never allows the reference
-- to point nowhere: units (BIRIM), firms (FIRMA) and materials (STOK) named by files, lines,
-- credit orders, slips, requests and sub-units. The engine checks them against every row,
-- uncommitted ones of other workstations included, which the delete rules' counts cannot see:
-- a definition deleted on one workstation and a new reference to it posted on another can
-- never both succeed, while clerks who only add references never wait on each other. Each key
-- names the join index the lists use (USING INDEX), so no second index is made.
-- Left without a foreign key, on purpose:
--   * the tables of one procurement file among themselves: the procurement list deletes a
--     file's rows in the order TEKFIR, TEKLIF, MALZEME, ONDET, ONAY, DEGER, DEGFIR, i.e. the
--     header before some of its children;
--   * links that are kept when their target goes: a deleted request keeps its slip, a deleted
--     slip leaves ILGNO and TKAYNO in place;
--   * columns where "none" is a value, not NULL: firm 0 on DEGER and DEGFIR (a line no firm
--     bid on), and on ISTEK.FKOD and TISLEM.KURKOD, which take it from them; USERS.OZEL "0"
--     (all units); TISLEM.VERBDKOD 0 (no sub-unit); ISTEK.TKAYNO, TISLEM.ILGNO, TASHAR.SICIL;
--   * account codes (HPLAN): STOK.HKOD is empty for services, the procurement transfer copies
--     it onto slip lines, and a code is in use through every code that starts with it.
-- The program still counts references itself before deleting a definition, for its message.
-- Every other join column carries an index so that lists stay fast on a large year.

-- Turkish alphabetical order for every text column that follows (Ç after C, ı before i, Ş after
-- S ...), and Turkish upper/lower case (UPPER('i') = 'İ'). Equality stays exact.
ALTER CHARACTER SET WIN1254 SET DEFAULT COLLATION PXW_TURK;

-- ---------------------------------------------------------------------------------------------
-- Institution settings, users, rights, audit trail
-- ---------------------------------------------------------------------------------------------

-- Exactly one row; it comes with the database and the program never inserts or deletes it.
CREATE TABLE TANIM (
    KURUM    VARCHAR(30),
    SUBE1    VARCHAR(30),
    IYET     VARCHAR(22),
    IUNV     VARCHAR(22),
    ILKOD    VARCHAR(2),
    ILCEKD   VARCHAR(5),
    RNK      VARCHAR(1),
    ONIZ     VARCHAR(1),
    VER      VARCHAR(10),
    IHLIDR   VARCHAR(30),
    EMAIL    VARCHAR(60),
    MTUR     VARCHAR(1),
    KBAS     VARCHAR(22),
    KBUNV    VARCHAR(22),
    UYE1     VARCHAR(22),
    UYE2     VARCHAR(22),
    UYE3     VARCHAR(22),
    UYE4     VARCHAR(22),
    UNV1     VARCHAR(22),
    UNV2     VARCHAR(22),
    UNV3     VARCHAR(22),
    UNV4     VARCHAR(22),
    UYEDUR   VARCHAR(1),
    GOR1     VARCHAR(22),
    GOR2     VARCHAR(22),
    GOR3     VARCHAR(22),
    GOR4     VARCHAR(22),
    GOR5     VARCHAR(22),
    GOR6     VARCHAR(22),
    GUNV1    VARCHAR(22),
    GUNV2    VARCHAR(22),
    GUNV3    VARCHAR(22),
    GUNV4    VARCHAR(22),
    GUNV5    VARCHAR(22),
    GUNV6    VARCHAR(22),
    TL1      DOUBLE PRECISION,
    TL2      DOUBLE PRECISION,
    MAKAM    VARCHAR(30),
    SAYI     VARCHAR(20),
    YMAKT    VARCHAR(1),
    MUHKOD   VARCHAR(10),
    SAYKOD   VARCHAR(10),
    KKOD     VARCHAR(14),
    BASLIK1  BLOB SUB_TYPE TEXT,
    LOGO     BLOB SUB_TYPE BINARY,
    FTIP     VARCHAR(1),
    UDUR     VARCHAR(1),
    EKKOD    VARCHAR(3),
    AKBKOD   VARCHAR(6),
    AKAKOD   VARCHAR(6),
    AMKOD    VARCHAR(6)
);

-- OZEL holds a unit code (BIRIM.BKOD, up to six characters): declared VARCHAR(6) so that a
-- binding to a unit is never cut to a code that names another unit or none.
CREATE TABLE USERS (
    HNO    SMALLINT NOT NULL,
    USR    VARCHAR(10),
    PSSWD  VARCHAR(5),
    ACIK   VARCHAR(30),
    ACIK1  VARCHAR(30),
    OZEL   VARCHAR(6),
    CONSTRAINT PK_USERS PRIMARY KEY (HNO),
    CONSTRAINT UQ_USERS_USR UNIQUE (USR)
);

CREATE TABLE RIGHTS (
    HNO  SMALLINT NOT NULL,
    KOD  SMALLINT NOT NULL,
    G    VARCHAR(1) NOT NULL,
    K    VARCHAR(1) NOT NULL,
    D    VARCHAR(1) NOT NULL,
    S    VARCHAR(1) NOT NULL,
    CONSTRAINT PK_RIGHTS PRIMARY KEY (HNO, KOD)
);

-- The audit trail has no identifying column; the viewer reads it by date.
CREATE TABLE IZLEM (
    TARIH   DATE,
    SAAT    TIME,
    USR     VARCHAR(10),
    ADSOY   VARCHAR(30),
    ACIK    VARCHAR(150),
    BOLUM   VARCHAR(10),
    TUR     VARCHAR(1),
    KAYNO1  INTEGER,
    KAYNO2  INTEGER
);
CREATE INDEX IX_IZLEM_TARIH ON IZLEM (TARIH);

-- ---------------------------------------------------------------------------------------------
-- Definitions
-- ---------------------------------------------------------------------------------------------

CREATE TABLE IL (
    ILKOD  VARCHAR(2) NOT NULL,
    ILADI  VARCHAR(30),
    CONSTRAINT PK_IL PRIMARY KEY (ILKOD)
);

CREATE TABLE ILCE (
    ILCEKOD  VARCHAR(5) NOT NULL,
    ILCE     VARCHAR(20),
    ILKOD    VARCHAR(2),
    CONSTRAINT PK_ILCE PRIMARY KEY (ILCEKOD)
);
CREATE INDEX IX_ILCE_ILKOD ON ILCE (ILKOD, ILCE);

CREATE TABLE BIRIM (
    BKOD      VARCHAR(6) NOT NULL,
    BIRIM     VARCHAR(50),
    HADSOY    VARCHAR(25),
    HGOR      VARCHAR(25),
    DADSOY    VARCHAR(25),
    DGOR      VARCHAR(25),
    MKOD      VARCHAR(6),
    MUHASEBE  VARCHAR(30),
    MYADSOY   VARCHAR(25),
    MYGOR     VARCHAR(25),
    KKYET     VARCHAR(25),
    KKGOR     VARCHAR(25),
    KBAS      VARCHAR(22),
    KBUNV     VARCHAR(22),
    UYE1      VARCHAR(22),
    UNV1      VARCHAR(22),
    UYE2      VARCHAR(22),
    UNV2      VARCHAR(22),
    UYE3      VARCHAR(22),
    UNV3      VARCHAR(22),
    UYE4      VARCHAR(22),
    UNV4      VARCHAR(22),
    GOR1      VARCHAR(22),
    GOR2      VARCHAR(22),
    GOR3      VARCHAR(22),
    GOR4      VARCHAR(22),
    GOR5      VARCHAR(22),
    GOR6      VARCHAR(22),
    GUNV1     VARCHAR(22),
    GUNV2     VARCHAR(22),
    GUNV3     VARCHAR(22),
    GUNV4     VARCHAR(22),
    GUNV5     VARCHAR(22),
    GUNV6     VARCHAR(22),
    CONSTRAINT PK_BIRIM PRIMARY KEY (BKOD)
);

-- Sub-units; numbers come from GEN_BDKOD. A name is unique within its unit.
CREATE TABLE BIRDET (
    BDKOD   INTEGER NOT NULL,
    BIRDET  VARCHAR(50),
    BKOD    VARCHAR(6),
    CONSTRAINT PK_BIRDET PRIMARY KEY (BDKOD),
    CONSTRAINT UQ_BIRDET_AD UNIQUE (BIRDET, BKOD),
    CONSTRAINT FK_BIRDET_BKOD FOREIGN KEY (BKOD)
        REFERENCES BIRIM (BKOD) USING INDEX IX_BIRDET_BKOD
);

CREATE TABLE STOK (
    SKOD     VARCHAR(10) NOT NULL,
    STOKADI  VARCHAR(40),
    GKOD     INTEGER,
    TUR      VARCHAR(1),
    OLCU     VARCHAR(6),
    HKOD     VARCHAR(18),
    CONSTRAINT PK_STOK PRIMARY KEY (SKOD)
);
CREATE INDEX IX_STOK_GKOD ON STOK (GKOD);
CREATE INDEX IX_STOK_HKOD ON STOK (HKOD);
CREATE INDEX IX_STOK_STOKADI ON STOK (STOKADI);

CREATE TABLE GRUP (
    GKOD  INTEGER NOT NULL,
    GRUP  VARCHAR(30),
    CONSTRAINT PK_GRUP PRIMARY KEY (GKOD),
    CONSTRAINT UQ_GRUP_AD UNIQUE (GRUP)
);

-- Reference list of units of measure; comes with the database.
CREATE TABLE OLCU (
    OLCU  VARCHAR(6) NOT NULL,
    CONSTRAINT PK_OLCU PRIMARY KEY (OLCU)
);

CREATE TABLE FIRMA (
    FKOD     INTEGER NOT NULL,
    FIRMA    VARCHAR(50),
    TUR      VARCHAR(1),
    YETKILI  VARCHAR(30),
    VERDA    VARCHAR(10),
    VERNO    VARCHAR(12),
    TCKNO    VARCHAR(15),
    ADRES    VARCHAR(60),
    ILKOD    VARCHAR(2),
    ILCEKOD  VARCHAR(5),
    TEL1     VARCHAR(12),
    TEL2     VARCHAR(12),
    FTKOD    SMALLINT,
    BANKA    VARCHAR(25),
    SUBE     VARCHAR(15),
    BANHES   VARCHAR(35),
    CONSTRAINT PK_FIRMA PRIMARY KEY (FKOD)
);
CREATE INDEX IX_FIRMA_FTKOD ON FIRMA (FTKOD);
CREATE INDEX IX_FIRMA_FIRMA ON FIRMA (FIRMA);

CREATE TABLE FAAL (
    FTKOD  SMALLINT NOT NULL,
    FAAL   VARCHAR(30) NOT NULL,
    CONSTRAINT PK_FAAL PRIMARY KEY (FTKOD),
    CONSTRAINT UQ_FAAL_AD UNIQUE (FAAL)
);

-- The movable-property account plan ("Taşınır Kod Listesi").
CREATE TABLE HPLAN (
    HKOD  VARCHAR(18) NOT NULL,
    ACIK  VARCHAR(75),
    KDV   DOUBLE PRECISION,
    TUR   VARCHAR(1),
    CONSTRAINT PK_HPLAN PRIMARY KEY (HKOD)
);

-- Procurement-method articles. No key: the general-definitions grid lets the clerk type the
-- article freely and the program never looks a row up by anything but this indexed column.
CREATE TABLE USUL (
    MADDE  VARCHAR(10),
    ACIK   VARCHAR(40)
);
CREATE INDEX IX_USUL_MADDE ON USUL (MADDE);

-- One row: the notes printed on offer letters.
CREATE TABLE TEKNOT (
    EKLER   VARCHAR(100),
    BAS     VARCHAR(50),
    NOTLAR  BLOB SUB_TYPE TEXT
);

-- Approval-text templates. No key: the clerk types the template number in a grid and the
-- program finds templates by their name.
CREATE TABLE ACKSAB (
    SABNO   SMALLINT,
    ACIK    VARCHAR(30),
    NOTLAR  BLOB SUB_TYPE TEXT
);

CREATE GENERATOR GEN_SKOD;
CREATE GENERATOR GEN_BDKOD;

-- ---------------------------------------------------------------------------------------------
-- Procurement
-- ---------------------------------------------------------------------------------------------

-- BKOD here and in MALZEME and SIPMLZ holds a unit code (BIRIM.BKOD, up to six characters):
-- declared VARCHAR(6), never narrower, so that a unit code is neither refused nor cut.
CREATE TABLE ONAY (
    KAYNO      INTEGER NOT NULL,
    TARIH      DATE NOT NULL,
    SAYI       VARCHAR(30),
    ISTAN      VARCHAR(50),
    ISNIT      VARCHAR(50),
    ISMIK      SMALLINT,
    ISTUR      VARCHAR(1),
    ISSEK      VARCHAR(1),
    MADDE      VARCHAR(10),
    IHLIDR     VARCHAR(30),
    YAKMAL     DOUBLE PRECISION,
    ODENEK     DOUBLE PRECISION,
    BUTKAYNO1  INTEGER,
    BKOD       VARCHAR(6),
    DRM        VARCHAR(1),
    SART       VARCHAR(1),
    SOZ        VARCHAR(1),
    YMTAR      DATE,
    YMTUR      VARCHAR(1),
    CONSTRAINT PK_ONAY PRIMARY KEY (KAYNO),
    CONSTRAINT FK_ONAY_BKOD FOREIGN KEY (BKOD)
        REFERENCES BIRIM (BKOD) USING INDEX IX_ONAY_BKOD
);
CREATE INDEX IX_ONAY_TARIH ON ONAY (TARIH);
CREATE INDEX IX_ONAY_BUTKAYNO1 ON ONAY (BUTKAYNO1);
CREATE INDEX IX_ONAY_MADDE ON ONAY (MADDE);

-- TEKYET, TEKUNV, TLPYET and TLPUNV take the unit's officers (BIRIM.HADSOY, HGOR, DADSOY,
-- DGOR, 25 characters each) when a file is opened: declared VARCHAR(25), as wide as their
-- source, so that a long name or title is neither refused nor cut.
CREATE TABLE ONDET (
    KAYNO    INTEGER NOT NULL,
    PROJENO  VARCHAR(10),
    ACIK     BLOB SUB_TYPE TEXT,
    GORSAY   VARCHAR(10),
    GORTAR   VARCHAR(10),
    GORACK   VARCHAR(60),
    ONADSOY  VARCHAR(22),
    ONGOR    VARCHAR(22),
    TEKYET   VARCHAR(25),
    TEKUNV   VARCHAR(25),
    TLPYET   VARCHAR(25),
    TLPUNV   VARCHAR(25),
    UYE1     VARCHAR(22),
    UYE2     VARCHAR(22),
    UYE3     VARCHAR(22),
    UNV1     VARCHAR(22),
    UNV2     VARCHAR(22),
    UNV3     VARCHAR(22),
    GOR1     VARCHAR(22),
    GOR2     VARCHAR(22),
    GOR3     VARCHAR(22),
    GOR4     VARCHAR(22),
    GOR5     VARCHAR(22),
    GOR6     VARCHAR(22),
    GUNV1    VARCHAR(22),
    GUNV2    VARCHAR(22),
    GUNV3    VARCHAR(22),
    GUNV4    VARCHAR(22),
    GUNV5    VARCHAR(22),
    GUNV6    VARCHAR(22),
    KBAS     VARCHAR(22),
    KBUNV    VARCHAR(22),
    UYE4     VARCHAR(22),
    UNV4     VARCHAR(22),
    AVANS    VARCHAR(50),
    ILAN     VARCHAR(50),
    FARK     VARCHAR(50),
    ONYET    VARCHAR(10),
    SATBED   DOUBLE PRECISION,
    CONSTRAINT PK_ONDET PRIMARY KEY (KAYNO)
);

-- BKOD: a unit code of up to six characters, VARCHAR(6) (see ONAY).
CREATE TABLE MALZEME (
    KAYNO   INTEGER NOT NULL,
    HARNO   SMALLINT NOT NULL,
    SKOD    VARCHAR(10),
    MIKTAR  DOUBLE PRECISION,
    OLCU    VARCHAR(6),
    BKOD    VARCHAR(6),
    YAKMAL  DOUBLE PRECISION,
    FIYAT   DOUBLE PRECISION,
    CONSTRAINT PK_MALZEME PRIMARY KEY (KAYNO, HARNO),
    CONSTRAINT FK_MALZEME_SKOD FOREIGN KEY (SKOD)
        REFERENCES STOK (SKOD) USING INDEX IX_MALZEME_SKOD,
    CONSTRAINT FK_MALZEME_BKOD FOREIGN KEY (BKOD)
        REFERENCES BIRIM (BKOD) USING INDEX IX_MALZEME_BKOD
);

CREATE TABLE TEKFIR (
    KAYNO  INTEGER NOT NULL,
    FKOD   INTEGER NOT NULL,
    CONSTRAINT PK_TEKFIR PRIMARY KEY (KAYNO, FKOD),
    CONSTRAINT FK_TEKFIR_FKOD FOREIGN KEY (FKOD)
        REFERENCES FIRMA (FKOD) USING INDEX IX_TEKFIR_FKOD
);

CREATE TABLE TEKLIF (
    KAYNO   INTEGER NOT NULL,
    FKOD    INTEGER NOT NULL,
    HARNO   SMALLINT NOT NULL,
    SKOD    VARCHAR(10),
    YM      DOUBLE PRECISION,
    TEKLIF  DOUBLE PRECISION,
    CONSTRAINT PK_TEKLIF PRIMARY KEY (KAYNO, FKOD, HARNO)
);
CREATE INDEX IX_TEKLIF_HARNO ON TEKLIF (KAYNO, HARNO);
CREATE INDEX IX_TEKLIF_SKOD ON TEKLIF (KAYNO, SKOD);
CREATE INDEX IX_TEKLIF_FKOD ON TEKLIF (FKOD);

-- FKOD may be 0 (a line that no firm bid on): no reference to FIRMA.
CREATE TABLE DEGER (
    KAYNO   INTEGER NOT NULL,
    FKOD    INTEGER NOT NULL,
    HARNO   SMALLINT NOT NULL,
    SKOD    VARCHAR(10),
    TEKLIF  DOUBLE PRECISION,
    CONSTRAINT PK_DEGER PRIMARY KEY (KAYNO, FKOD, HARNO)
);
CREATE INDEX IX_DEGER_HARNO ON DEGER (KAYNO, HARNO);
CREATE INDEX IX_DEGER_SKOD ON DEGER (KAYNO, SKOD);
CREATE INDEX IX_DEGER_FKOD ON DEGER (FKOD);

CREATE TABLE DEGFIR (
    KAYNO   INTEGER NOT NULL,
    FKOD    INTEGER NOT NULL,
    FATNO   VARCHAR(10),
    FATTAR  DATE,
    SOZTAR  DATE,
    TESTAR  DATE,
    KARTAR  DATE,
    KARNO   VARCHAR(15),
    NOTLAR  BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_DEGFIR PRIMARY KEY (KAYNO, FKOD)
);
CREATE INDEX IX_DEGFIR_FKOD ON DEGFIR (FKOD);

CREATE TABLE SIPARIS (
    KAYNO   INTEGER NOT NULL,
    FKOD    INTEGER,
    NOTLAR  BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_SIPARIS PRIMARY KEY (KAYNO),
    CONSTRAINT FK_SIPARIS_FKOD FOREIGN KEY (FKOD)
        REFERENCES FIRMA (FKOD) USING INDEX IX_SIPARIS_FKOD
);

-- BKOD: a unit code of up to six characters, VARCHAR(6) (see ONAY).
CREATE TABLE SIPMLZ (
    KAYNO   INTEGER NOT NULL,
    HARNO   SMALLINT NOT NULL,
    TARIH   DATE,
    SKOD    VARCHAR(10),
    MIKTAR  DOUBLE PRECISION,
    OLCU    VARCHAR(6),
    FIYAT   DOUBLE PRECISION,
    BKOD    VARCHAR(6),
    TALEP   VARCHAR(22),
    TGOR    VARCHAR(22),
    ONAY    VARCHAR(22),
    OGOR    VARCHAR(22),
    ACIK    VARCHAR(100),
    CONSTRAINT PK_SIPMLZ PRIMARY KEY (KAYNO, HARNO),
    CONSTRAINT FK_SIPMLZ_SKOD FOREIGN KEY (SKOD)
        REFERENCES STOK (SKOD) USING INDEX IX_SIPMLZ_SKOD,
    CONSTRAINT FK_SIPMLZ_BKOD FOREIGN KEY (BKOD)
        REFERENCES BIRIM (BKOD) USING INDEX IX_SIPMLZ_BKOD
);

CREATE GENERATOR GEN_ONKAYNO;
CREATE GENERATOR GEN_SKAYNO;

-- ---------------------------------------------------------------------------------------------
-- Movable property
-- ---------------------------------------------------------------------------------------------

-- KURKOD holds a firm number (FIRMA.FKOD, an integer): declared INTEGER so that any firm
-- number fits.
CREATE TABLE TISLEM (
    KAYNO     INTEGER NOT NULL,
    FISNO     INTEGER,
    TUR       VARCHAR(1),
    TARIH     DATE,
    TUTAR     DOUBLE PRECISION,
    ILKOD     VARCHAR(2),
    ILCEKD    VARCHAR(5),
    BKOD      VARCHAR(6),
    AKOD      VARCHAR(2),
    MKOD      VARCHAR(6),
    MKTAR     DATE,
    MKSAY     VARCHAR(20),
    BELTAR    DATE,
    BELSAY    VARCHAR(25),
    CESKOD    SMALLINT,
    KURKOD    INTEGER,
    VERBDKOD  INTEGER,
    VERADSOY  VARCHAR(25),
    VERTCKNO  VARCHAR(15),
    VERACK    VARCHAR(25),
    TKADSOY   VARCHAR(25),
    TKGOR     VARCHAR(25),
    TESADSOY  VARCHAR(25),
    TESGOR    VARCHAR(25),
    GBKOD     VARCHAR(6),
    GAKOD     VARCHAR(2),
    GMKOD     VARCHAR(6),
    KDV       DOUBLE PRECISION,
    ILGNO     INTEGER,
    MKAYNO    INTEGER,
    CONSTRAINT PK_TISLEM PRIMARY KEY (KAYNO),
    CONSTRAINT FK_TISLEM_BKOD FOREIGN KEY (BKOD)
        REFERENCES BIRIM (BKOD) USING INDEX IX_TISLEM_BKOD,
    CONSTRAINT FK_TISLEM_GBKOD FOREIGN KEY (GBKOD)
        REFERENCES BIRIM (BKOD) USING INDEX IX_TISLEM_GBKOD
);
CREATE INDEX IX_TISLEM_FISNO ON TISLEM (FISNO);
CREATE INDEX IX_TISLEM_TARIH ON TISLEM (TARIH);
CREATE INDEX IX_TISLEM_TUR ON TISLEM (TUR);
CREATE INDEX IX_TISLEM_CESKOD ON TISLEM (CESKOD);
CREATE INDEX IX_TISLEM_KURKOD ON TISLEM (KURKOD);
CREATE INDEX IX_TISLEM_ILGNO ON TISLEM (ILGNO);

-- HARNO comes from GEN_THARNO and is unique over all slips.
CREATE TABLE TASHAR (
    KAYNO   INTEGER NOT NULL,
    HARNO   INTEGER NOT NULL,
    HESKOD  VARCHAR(18),
    SICIL   INTEGER,
    OLCU    VARCHAR(6),
    MIKTAR  DOUBLE PRECISION,
    BFIYAT  DOUBLE PRECISION,
    KDVOR   DOUBLE PRECISION,
    KDV     DOUBLE PRECISION,
    CONSTRAINT PK_TASHAR PRIMARY KEY (HARNO)
);
CREATE INDEX IX_TASHAR_KAYNO ON TASHAR (KAYNO);
CREATE INDEX IX_TASHAR_HESKOD ON TASHAR (HESKOD);
CREATE INDEX IX_TASHAR_SICIL ON TASHAR (SICIL);

-- No unique constraint on (SKAYNO, FKOD): requests typed on screen may leave both 0.
CREATE TABLE ISTEK (
    KAYNO    INTEGER NOT NULL,
    FISNO    INTEGER,
    TARIH    DATE,
    BKOD     VARCHAR(6),
    AKOD     VARCHAR(2),
    BADSOY   VARCHAR(25),
    BGOR     VARCHAR(25),
    TKADSOY  VARCHAR(25),
    TKGOR    VARCHAR(25),
    TKAYNO   INTEGER,
    ACIK     VARCHAR(50),
    SKAYNO   INTEGER,
    FKOD     INTEGER,
    CONSTRAINT PK_ISTEK PRIMARY KEY (KAYNO),
    CONSTRAINT FK_ISTEK_BKOD FOREIGN KEY (BKOD)
        REFERENCES BIRIM (BKOD) USING INDEX IX_ISTEK_BKOD
);
CREATE INDEX IX_ISTEK_FISNO ON ISTEK (FISNO);
CREATE INDEX IX_ISTEK_TARIH ON ISTEK (TARIH);
CREATE INDEX IX_ISTEK_TKAYNO ON ISTEK (TKAYNO);
CREATE INDEX IX_ISTEK_SKAYNO ON ISTEK (SKAYNO, FKOD);
CREATE INDEX IX_ISTEK_FKOD ON ISTEK (FKOD);

CREATE TABLE ISHAR (
    KAYNO    INTEGER NOT NULL,
    HARNO    INTEGER NOT NULL,
    HESKOD   VARCHAR(18),
    OLCU     VARCHAR(6),
    TMIKTAR  DOUBLE PRECISION,
    KMIKTAR  DOUBLE PRECISION,
    SFIYAT   NUMERIC(18,4),
    CONSTRAINT PK_ISHAR PRIMARY KEY (KAYNO, HARNO)
);
CREATE INDEX IX_ISHAR_HESKOD ON ISHAR (HESKOD);

-- Print buffer. USRNO is keyed with slip and file numbers, which are integers: declared
-- INTEGER so that a large number never overflows it. OLCU holds a unit of measure (6
-- characters) on line rows and the row label "KDV", "TOPLAM" or "G.TOPLAM" on subtotal rows:
-- declared VARCHAR(8) so that the longest label fits.
CREATE TABLE GECFIS (
    USRNO    INTEGER,
    HARNO    INTEGER,
    HESKOD   VARCHAR(18),
    ACIK     VARCHAR(75),
    SICIL    INTEGER,
    OLCU     VARCHAR(8),
    MIKTAR   DOUBLE PRECISION,
    BFIYAT   DOUBLE PRECISION,
    TOPLAM   DOUBLE PRECISION,
    OZELLIK  VARCHAR(100)
);
CREATE INDEX IX_GECFIS_USRNO ON GECFIS (USRNO);

CREATE TABLE AMBAR (
    AKOD    VARCHAR(2) NOT NULL,
    AMBAR   VARCHAR(50),
    AADSOY  VARCHAR(25),
    AGOR    VARCHAR(25),
    CONSTRAINT PK_AMBAR PRIMARY KEY (AKOD)
);

-- TUR: "G" entry types, "Ç" exit types.
CREATE TABLE CESIT (
    CESKOD  SMALLINT NOT NULL,
    TUR     VARCHAR(1) NOT NULL,
    CESIT   VARCHAR(15),
    CONSTRAINT PK_CESIT PRIMARY KEY (CESKOD)
);

-- Assignments of fixed assets to persons; read only here.
CREATE TABLE ZIMHAR (
    SICIL   INTEGER,
    HESKOD  VARCHAR(18),
    MIKTAR  DOUBLE PRECISION
);
CREATE INDEX IX_ZIMHAR_SICIL ON ZIMHAR (SICIL);
CREATE INDEX IX_ZIMHAR_HESKOD ON ZIMHAR (HESKOD);

-- Write-off slips; read only here.
CREATE TABLE DUSUM (
    KAYNO  INTEGER
);
CREATE INDEX IX_DUSUM_KAYNO ON DUSUM (KAYNO);

CREATE GENERATOR GEN_TKAYNO;
CREATE GENERATOR GEN_TFISNO;
CREATE GENERATOR GEN_THARNO;
CREATE GENERATOR GEN_SICIL;
CREATE GENERATOR GEN_ISKAYNO;
CREATE GENERATOR GEN_ISHARNO;

-- ---------------------------------------------------------------------------------------------
-- Budget: the copy of the accounting program's expense budget lines and the code names
-- ---------------------------------------------------------------------------------------------

-- KAYNO keeps the accounting database's line numbers.
CREATE TABLE GIDBUT (
    KKOD    VARCHAR(11),
    FKOD    VARCHAR(11),
    FTIP    VARCHAR(1),
    EKOD    VARCHAR(9),
    ODENEK  DOUBLE PRECISION,
    KAYNO   INTEGER NOT NULL,
    CONSTRAINT PK_GIDBUT PRIMARY KEY (KAYNO)
);
CREATE INDEX IX_GIDBUT_KODLAR ON GIDBUT (KKOD, FKOD, FTIP, EKOD);
CREATE INDEX IX_GIDBUT_FKOD ON GIDBUT (FKOD);
CREATE INDEX IX_GIDBUT_EKOD ON GIDBUT (EKOD);

-- One row for every level prefix of a code ("03", "03.2", "03.2.1", "03.2.1.01").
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
