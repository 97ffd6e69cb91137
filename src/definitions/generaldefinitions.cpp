#include "definitions/generaldefinitions.h"

#include "ui/gridcolumn.h"

#include "db/dberror.h"
#include "db/transaction.h"

namespace definitions::general {

namespace {

// Refuses a line whose `field` is empty or the same as another line's.
ui::LineModel::Hook namedOnce(const QString &field, const LineNameMessages &messages)
{
    return [field, messages](ui::LineModel &lines) {
        const QString name = lines.value(field).toString().trimmed();
        if (name.isEmpty())
            throw ui::RecordError(messages.empty);
        for (int row = 0; row < lines.rowCount(); ++row) {
            if (row != lines.currentRow() && lines.value(row, field).toString().trimmed() == name)
                throw ui::RecordError(messages.taken);
        }
        return true;
    };
}

} // namespace

bool isWorkingYear(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString workingYearMessage()
{
    return QStringLiteral("DİKKAT! Çalışma Yılı 4 rakamdan oluşmalıdır..");
}

QString provincesSql()
{
    return QStringLiteral("SELECT * FROM IL");
}

QString districtsSql()
{
    return QStringLiteral("SELECT ILCEKOD,ILCE FROM ILCE WHERE ILKOD=:IK ORDER BY ILCE ");
}

LineNameMessages articleNameMessages()
{
    return {QStringLiteral("DİKKAT! Madde Boş Olamaz.."),
            QStringLiteral("DİKKAT! Bu Madde Kayıtlıdır..")};
}

LineNameMessages templateNumberMessages()
{
    return {QStringLiteral("DİKKAT! Şablon Numarası Boş Olamaz.."),
            QStringLiteral("DİKKAT! Bu Şablon Numarası Kayıtlıdır..")};
}

QString noSettingsRowMessage()
{
    return QStringLiteral("DİKKAT! Veritabanında Kurum Bilgileri Kaydı (TANIM) Bulunamadı. Genel "
                          "Tanımlar Kaydedilemez..");
}

QString logoFileFilter()
{
    return QStringLiteral("All (*.bmp *.ico);;Bitmaps (*.bmp);;Icons (*.ico)");
}

Data::Data(db::Transaction &transaction)
    : m_transaction(transaction),
      m_settings(std::make_unique<SingleRowRecord>(transaction, QStringLiteral("TANIM"))),
      m_notes(std::make_unique<SingleRowRecord>(transaction, QStringLiteral("TEKNOT"))),
      m_articles(std::make_unique<ui::LineModel>()), m_templates(std::make_unique<ui::LineModel>())
{
    m_articles->setTransaction(transaction);
    // Neither table has a key: lines are told apart by their database key, and the column the
    // clerk names them by must be filled and must not repeat.
    m_articles->setTable(QStringLiteral("USUL"), {ui::LineModel::dbKey()});
    m_articles->setBeforePost(namedOnce(QStringLiteral("MADDE"), articleNameMessages()));
    m_articles->setBuffering(ui::LineModel::Buffering::Cached);
    m_articles->setColumns(
        {ui::GridColumn(QStringLiteral("MADDE"), QStringLiteral("Madde"), 90),
         ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("Açıklama"), 320)});

    m_templates->setTransaction(transaction);
    m_templates->setTable(QStringLiteral("ACKSAB"), {ui::LineModel::dbKey()});
    m_templates->setBeforePost(namedOnce(QStringLiteral("SABNO"), templateNumberMessages()));
    m_templates->setBuffering(ui::LineModel::Buffering::Immediate);
    m_templates->setColumns(
        {ui::GridColumn(QStringLiteral("SABNO"), QStringLiteral("No"), 50),
         ui::GridColumn(QStringLiteral("ACIK"), QStringLiteral("Açıklama"), 250)});
}

Data::~Data() = default;

void Data::open()
{
    m_settings->load();
    m_notes->load();
    m_articles->open();
    m_templates->open();
}

ui::Outcome Data::save()
{
    // The program never makes the TANIM row: without it nothing typed here could be stored.
    if (m_settings->isEmpty())
        return ui::refuse(noSettingsRowMessage());
    // Posted rows stay in the transaction when a later step fails: the user's input is kept
    // for the next "F5-Kayıt", and "F6-İptal" still undoes all of it.
    try {
        m_settings->post();
        m_notes->post();
        if (!m_templates->finishPending())
            return ui::refuse(QString());
        if (!m_articles->applyUpdates())
            return ui::refuse(QString());
        m_transaction.commitRetaining();
        m_articles->commitUpdates();
    } catch (const db::DbError &error) {
        return ui::refuse(error.userMessage());
    } catch (const ui::RecordError &error) {
        return ui::refuse(error.message());
    }
    return std::nullopt;
}

void Data::cancel()
{
    m_settings->cancel();
    m_notes->cancel();
    m_templates->cancel();
    m_articles->cancelUpdates();
    m_transaction.rollbackRetaining();
}

} // namespace definitions::general
