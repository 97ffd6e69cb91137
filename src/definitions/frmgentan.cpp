/*
 * Builds the general-definitions screen as five tabs of editors over general::Data. Most fields go
 * through one FormBuilder over the settings record. The offer notes go through a second builder
 * over the notes record. The approval-template text goes through a third, which reads the row
 * currently selected in the templates grid. onActivate opens the data and refreshes the lookup
 * lists. save copies each builder's edits into its record before general::Data::save, and cancel
 * undoes through general::Data::cancel; neither closes the screen while the working year is
 * invalid.
 */
#include "definitions/frmgentan.h"

#include "definitions/formparts.h"
#include "ui/commandbutton.h"
#include "ui/commandoutcome.h"
#include "ui/screenheading.h"

#include "core/state.h"
#include "db/dberror.h"
#include "ui/grid.h"
#include "ui/gridrowsource.h"
#include "ui/lookupcombo.h"
#include "ui/messages.h"
#include "ui/picturebox.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace definitions {

namespace {

// Starts from textField and changes only the kind and the masks: the display mask adds digit
// grouping that the edit mask leaves out, and both keep two decimals.
ui::FieldSpec numberField(const QString &field, const QString &caption)
{
    ui::FieldSpec fieldSpec = textField(field, caption);
    fieldSpec.kind = ui::FieldSpec::Kind::Number;
    fieldSpec.displayMask = QStringLiteral("#,0.00");
    fieldSpec.editMask = QStringLiteral("0.00");
    return fieldSpec;
}

// A textField turned into a multi-line memo; the caption and field name are kept as given.
ui::FieldSpec memoField(const QString &field, const QString &caption)
{
    ui::FieldSpec fieldSpec = textField(field, caption);
    fieldSpec.kind = ui::FieldSpec::Kind::Memo;
    return fieldSpec;
}

// Each tab gets a vertical layout; later code adds straight into widget->layout(). With an empty
// headingText the tab starts with no heading.
QWidget *page(QTabWidget *pages, const QString &title, const QString &headingText)
{
    auto *widget = new QWidget(pages);
    auto *layout = new QVBoxLayout(widget);
    if (!headingText.isEmpty())
        layout->addWidget(ui::heading(headingText, widget));
    pages->addTab(widget, title);
    return widget;
}

// The parent must already have a layout, as every page() widget has, because the box is appended
// to it. The later build call gives the box its own form layout.
QWidget *formBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    parent->layout()->addWidget(box);
    return box;
}

} // namespace

// Members are initialised in declaration order, which this list relies on: m_data must exist
// before m_settings and m_notes take its records, and m_template before m_templateText binds to
// it.
FrmGenTan::FrmGenTan(db::Transaction &transaction, QWidget *parent)
    : ui::Screen(parent), m_transaction(transaction),
      m_data(std::make_unique<general::Data>(transaction)),
      m_settings(&m_data->settings(), &transaction), m_notes(&m_data->notes(), &transaction),
      m_template(std::make_unique<ui::GridRowSource>(&m_data->templates())),
      m_templateText(m_template.get(), &transaction), m_pages(new QTabWidget(this)),
      m_year(new QLineEdit(this)), m_articles(new ui::Grid(this)), m_templates(new ui::Grid(this))
{
    setObjectName(QStringLiteral("FRMGENTAN"));
    setWindowTitle(QStringLiteral("GENEL TANIMLAR"));
    // With no close box, the screen leaves only through F5 or F6, and both of them check the year
    // first.
    setChrome(Chrome::NoCloseBox);

    // "Genel"
    QWidget *general = page(m_pages, QStringLiteral("Genel"), QStringLiteral("GENEL TANIMLARI"));
    QWidget *generalForm = formBox(general);
    // VER is read-only and built into its own box, so addBeside can place it on the KURUM row
    // instead of giving it a row of its own.
    ui::FieldSpec version = textField(QStringLiteral("VER"), QString());
    version.readOnly = true;
    m_settings.build(generalForm,
                     {textField(QStringLiteral("KURUM"), QStringLiteral("Kurum Adı")),
                      textField(QStringLiteral("SUBE1"), QStringLiteral("Birim Adı"))});
    auto *versionBox = new QWidget(generalForm);
    m_settings.build(versionBox, {version});
    addBeside(m_settings.editor(QStringLiteral("KURUM")), {versionBox});
    m_year->setObjectName(QStringLiteral("MaskEdit1"));
    // The mask asks for four required digits and shows '_' in empty places. checkYear still
    // validates the value through general::isWorkingYear.
    m_year->setInputMask(QStringLiteral("9999;_"));
    // This relies on m_settings.build having given generalForm a QFormLayout, so the year row
    // lands between the institution fields and the province lookups.
    qobject_cast<QFormLayout *>(generalForm->layout())
        ->addRow(QStringLiteral("Çalışma Yılı"), m_year);
    m_settings.build(
        generalForm,
        {lookupField(QStringLiteral("ILKOD"), QStringLiteral(" İli"), general::provincesSql(),
                     QStringLiteral("ILKOD"), QStringLiteral("ILADI")),
         lookupField(QStringLiteral("ILCEKD"), QStringLiteral("İlçesi"), general::districtsSql(),
                     QStringLiteral("ILCEKOD"), QStringLiteral("ILCE")),
         codeField(QStringLiteral("ONIZ"), QStringLiteral("Yazıcı Önizleme"),
                   QStringLiteral("TANIM.ONIZ")),
         codeField(QStringLiteral("RNK"), QStringLiteral("Form Rengi"),
                   QStringLiteral("TANIM.RNK")),
         textField(QStringLiteral("EMAIL"), QStringLiteral("e-mail Adresi")),
         textField(QStringLiteral("IHLIDR"), QStringLiteral("İhaleyi Yapan İdare Adı")),
         codeField(QStringLiteral("MTUR"), QStringLiteral(" Kurum Türü"),
                   QStringLiteral("TANIM.MTUR"))});
    // IHLIDR is built like the other fields, so editor() can still return it, but it is not shown.
    hideField(m_settings, QStringLiteral("IHLIDR"));
    // The district lookup is made dependent on the province lookup, with IK passed as the link
    // between them.
    m_settings.editor<ui::LookupCombo>(QStringLiteral("ILCEKD"))
        ->dependOn(m_settings.editor<ui::LookupCombo>(QStringLiteral("ILKOD")),
                   QStringLiteral("IK"));
    general->layout()->addWidget(buildPairs(
        m_settings, general, QString(),
        {{QStringLiteral("Kurum Yetkilisi"), QStringLiteral("IYET"), QStringLiteral("IUNV")}}));

    // "İhale Komisyonu"
    QWidget *committee = page(m_pages, QStringLiteral("İhale Komisyonu"), QString());
    QWidget *sourceForm = formBox(committee);
    m_settings.build(sourceForm, {codeField(QStringLiteral("UYEDUR"), QString(),
                                            QStringLiteral("TANIM.UYEDUR"))});
    // The chairman and members 1 to 4 form one group. The last PairRow flag is true only for the
    // chairman and, through i == 4, for Üye 4.
    QList<PairRow> members{{QStringLiteral("Komisyon Başkanı"), QStringLiteral("KBAS"),
                            QStringLiteral("KBUNV"), true}};
    for (int i = 1; i <= 4; ++i)
        members.append({QStringLiteral("Üye %1").arg(i), QStringLiteral("UYE%1").arg(i),
                        QStringLiteral("UNV%1").arg(i), i == 4});
    committee->layout()->addWidget(
        buildPairs(m_settings, committee, QStringLiteral("MUAYENE KABUL KOMİSYONU"), members));
    // The three officer rows pair GOR1..GOR3 with GUNV1..GUNV3 and leave the fourth PairRow value
    // at its default.
    QList<PairRow> officers;
    for (int i = 1; i <= 3; ++i)
        officers.append({QStringLiteral("Üye %1").arg(i), QStringLiteral("GOR%1").arg(i),
                         QStringLiteral("GUNV%1").arg(i)});
    committee->layout()->addWidget(buildPairs(
        m_settings, committee, QStringLiteral("YAKLAŞIK MALİYET GÖREVLİLERİ"), officers));

    // "İhale Usulü"
    QWidget *articles =
        page(m_pages, QStringLiteral("İhale Usulü"), QStringLiteral("İHALE USULÜ TANIMLARI"));
    m_articles->setObjectName(QStringLiteral("USUL"));
    // The articles grid shows general::Data's articles model directly. Its edits live in that
    // model and are saved with the rest by m_data->save().
    m_articles->setGridModel(&m_data->articles());
    articles->layout()->addWidget(m_articles);
    m_settings.build(formBox(articles),
                     {numberField(QStringLiteral("TL1"), QStringLiteral(" Büyükşehir Dahili")),
                      numberField(QStringLiteral("TL2"), QStringLiteral("Diğer İdareler"))});

    // "Diğer"
    QWidget *other = page(m_pages, QStringLiteral("Diğer"), QString());
    QWidget *otherForm = formBox(other);
    m_settings.build(otherForm,
                     {textField(QStringLiteral("MAKAM"), QStringLiteral(" Onaylayan Makam")),
                      textField(QStringLiteral("SAYI"), QStringLiteral(" Sayı Ön Değeri")),
                      codeField(QStringLiteral("YMAKT"), QStringLiteral("Y.M. Teklif Aktar"),
                                QStringLiteral("TANIM.YMAKT")),
                      textField(QStringLiteral("MUHKOD"), QStringLiteral(" Muhasebe Kodu")),
                      textField(QStringLiteral("SAYKOD"), QStringLiteral(" Saymanlık Kodu")),
                      textField(QStringLiteral("KKOD"), QStringLiteral(" Kurumsal Kod"))});
    // NOTLAR here belongs to the notes record, not to settings. The object name TEKNOTLAR keeps
    // this editor apart from the template memo built later, which uses the same field name.
    ui::FieldSpec offerNotes =
        memoField(QStringLiteral("NOTLAR"), QStringLiteral("Teklif Notları"));
    offerNotes.objectName = QStringLiteral("TEKNOTLAR");
    m_notes.build(otherForm, {offerNotes});
    ui::FieldSpec logo = textField(QStringLiteral("LOGO"), QStringLiteral("Kurum Logosu"));
    logo.kind = ui::FieldSpec::Kind::Picture;
    m_settings.build(otherForm,
                     {memoField(QStringLiteral("BASLIK1"), QStringLiteral("Çıktı Başlığı")), logo});
    // The picture box is taken from the builder after build. loadLogo and clearLogo use m_logo, so
    // it must not be null by then.
    m_logo = m_settings.editor<ui::PictureBox>(QStringLiteral("LOGO"));
    m_logo->setMinimumSize(96, 96);
    auto *addLogo = new QPushButton(QStringLiteral("Ekle"), this);
    addLogo->setObjectName(QStringLiteral("Ekle"));
    // An empty path means the file dialog was dismissed, and the logo stays as it was.
    connect(addLogo, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Kurum Logosu"),
                                                          QString(), general::logoFileFilter());
        if (!path.isEmpty())
            loadLogo(path);
    });
    auto *removeLogo = new QPushButton(QStringLiteral("Sil"), this);
    removeLogo->setObjectName(QStringLiteral("Sil"));
    connect(removeLogo, &QPushButton::clicked, this, [this] { clearLogo(); });
    addBeside(m_logo, {addLogo, removeLogo});

    // "Onay Şablonları"
    QWidget *templates = page(m_pages, QStringLiteral("Onay Şablonları"),
                              QStringLiteral("ONAY BELGESİ AÇIKLAMA ŞABLONLARI"));
    m_templates->setObjectName(QStringLiteral("ACKSAB"));
    m_templates->setGridModel(&m_data->templates());
    templates->layout()->addWidget(m_templates);
    // This builder works through m_template, so the memo shows and edits NOTLAR of the row that is
    // current in the templates grid.
    m_templateText.build(formBox(templates), {memoField(QStringLiteral("NOTLAR"), QString())});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    layout->addLayout(buttons);
    // F5 and F6 are the only ways out, because of NoCloseBox.
    ui::commandButton(this, buttons, QStringLiteral("F5-Kayıt"), Qt::Key_F5, [this] { save(); });
    ui::commandButton(this, buttons, QStringLiteral("F6-İptal"), Qt::Key_F6, [this] { cancel(); });
    resize(760, 600);
}

FrmGenTan::~FrmGenTan() = default;

// Reads the mask text as it stands. Once the screen has closed through save or cancel it has
// passed checkYear, so it holds a valid four-digit year.
QString FrmGenTan::workingYear() const
{
    return m_year->text();
}

// Settings are searched first and notes second, so a field name present in both resolves to the
// settings editor.
QWidget *FrmGenTan::editor(const QString &field) const
{
    if (QWidget *editor = m_settings.editor(field))
        return editor;
    return m_notes.editor(field);
}

void FrmGenTan::onActivate()
{
    // A year chosen earlier waits for the next start: showing the open database's year here
    // would store that back over it at "F5-Kayıt" or "F6-İptal".
    m_year->setText(nextYear.isEmpty() ? core::ayar().YIL : nextYear);
    // Each activation starts again on the "Genel" tab.
    m_pages->setCurrentIndex(0);
    // If open() throws, the lookup refresh is skipped as well. The error is shown and the screen
    // stays usable for F6.
    try {
        m_data->open();
        // The lookup lists are re-read on every activation, so entries added elsewhere since the
        // last opening appear.
        for (auto *list : findChildren<ui::LookupCombo *>())
            list->refresh();
    } catch (const db::DbError &error) {
        ui::messages().error(error.userMessage());
    }
}

bool FrmGenTan::checkYear()
{
    if (general::isWorkingYear(m_year->text()))
        return true;
    // The refusal names MaskEdit1, the object name given to the year box, so it points the clerk
    // at that field.
    ui::showRefusal({general::workingYearMessage(), QStringLiteral("MaskEdit1")}, this);
    return false;
}

void FrmGenTan::save()
{
    if (!checkYear())
        return;
    // Each form's edits are copied into its record before the save. Leaving one out would lose
    // that tab's changes. The template row is written through its row source.
    m_data->settings().updateRecord();
    m_data->notes().updateRecord();
    m_template->updateRecord();
    // A refusal keeps the screen open with every edit intact, so the clerk can correct it and
    // press F5 again.
    if (const ui::Outcome refusal = m_data->save()) {
        ui::showRefusal(*refusal, this);
        return;
    }
    closeWith(Accepted);
}

void FrmGenTan::cancel()
{
    // Even cancelling needs a valid year, because the main window reads workingYear() after any
    // close.
    if (!checkYear())
        return;
    try {
        // A failed undo is reported, but the screen still closes as Rejected.
        m_data->cancel();
    } catch (const db::DbError &error) {
        ui::messages().error(error.userMessage());
    }
    closeWith(Rejected);
}

void FrmGenTan::loadLogo(const QString &path)
{
    if (!m_logo->loadFromFile(path))
        return; // the picture box has told the clerk why
    try {
        // The picture is posted into the settings row at once. It is still committed only by F5,
        // and F6 undoes it along with everything else.
        m_data->settings().post();
    } catch (const db::DbError &error) {
        ui::messages().error(error.userMessage());
    }
}

void FrmGenTan::clearLogo()
{
    // Only the picture box is cleared; unlike loadLogo, no post follows.
    m_logo->clearPicture();
}

} // namespace definitions
