#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// Program-wide settings, one record for the whole run. Registry settings (YIL, SRV, YOL, BFORM,
// ASitil, USR), copies of the TANIM columns, the day and month of the last activation, and the
// logged-in user (HNO, USR) with the unit he is bound to (OZEL, "0" for all units).
struct Ayar
{
    QString YIL;
    QString SRV;
    QString YOL;
    QString BFORM;
    QString ASitil;
    QString USR;
    QString KURUM;
    QByteArray LOGO;
    QString ILKOD;
    QString ILCEKD;
    QString ILADI;
    QString ILCE;
    QString ONIZ;
    QString MAKAM;
    QString SAYI;
    QString KKOD;
    QString AKBKOD;
    QString AKAKOD;
    QString AMKOD;
    QString UDUR;
    QString IHLIDR;
    QString FTIP;
    QString EKKOD;
    QString GUN;
    QString AY;
    int HNO = 0;
    QString OZEL = QStringLiteral("0");
};

// Navigation state of the procurement chain: the stage asked for (0 none, 1 file, 2 approximate
// cost, 3 evaluation, 4 acceptance), whether "İleri"/"Geri" asked for it, the file the chain
// works on, and the guard that makes a screen's re-activation skip its opening work.
struct Gecis
{
    int ASAMA = 0;
    bool DEVAM = false;
    int KAYNO = 0;
    bool HAZIR = false;
};

Ayar &ayar();

// Close permission: a screen clears it when it becomes active and its own closing commands set
// it just before closing.
bool &kapat();

Gecis &gecis();

// Back to the start values (tests).
void resetState();

} // namespace core
