// Every window of the program opened with the English table shipped in data/languages: no
// Italian word left on a control, and no text wider than its control. The same windows in
// Italian must not clip either.
//
// A new window joins the walk with one line in Finestre() below: its name, and how to open it
// and bring it to each state worth seeing (each state is looked at by g.Guarda).
#include "app/FormIntro.h"
#include "base/Caratteri.h"
#include "base/Lingua.h"
#include "controls/GrigliaTesti.h"
#include "controls/LCasSelector.h"
#include "finestre/FinestraAiuto.h"
#include "layouts/FormEditSchema.h"
#include "layouts/FormPrezzo.h"
#include "layouts/FormSelezionaGioco.h"
#include "layouts/GestoreSchemi.h"
#include "printing/FinestraAvanzamento.h"
#include "printing/FormAnteprima.h"
#include "printing/FormImpostaTabulato.h"
#include "printing/FormSceltaCarattere.h"
#include "printing/FormSceltaStampante.h"
#include "printing/FormStampaSchedine.h"
#include "support/CartellaProva.h"
#include "support/Figlio.h"
#include "support/RegistroAvvisi.h"
#include "support/TestiDaTradurre.h"
#include "systems/ArchivioEstrazioni.h"
#include "systems/Catalogo.h"
#include "systems/CatalogoPersonale.h"
#include "systems/Colonne.h"
#include "systems/NumeriFissi.h"
#include "ui/FormAnalisiGiocata.h"
#include "ui/FormAnalisiSistema.h"
#include "ui/FormArchivio.h"
#include "ui/FormCondizioni.h"
#include "ui/FormControllaEstrazione.h"
#include "ui/FormCreaSistema.h"
#include "ui/FormEstrazione.h"
#include "ui/FormGruppo.h"
#include "ui/FormImportaEstrazioni.h"
#include "ui/FormPrincipale.h"
#include "ui/FormStatistiche.h"
#include "ui/FormVerificaArchivio.h"
#include "ui/FormVerificaSistema.h"
#include "ui/FormVisualizzaComb.h"
#include "ui/PannelloAnalisi.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>
#include <functional>

namespace {

// A letter of a word; the ordinal signs of "Nº" are signs, as in every language.
bool Lettera(QChar c) {
    // Unicode classes both ordinal signs as letters, so isLetter alone would read "Nº" as a
    // two-letter word. Testo and ParoleItaliane both split with this test, so a word on the screen
    // and a word in the list end at the same places.
    return c.isLetter() && c != u'\u00ba' && c != u'\u00aa';
}

// What the walk finds wrong in the windows it is shown.
class TGiro {
public:
    // The set of words is kept by reference, so it must outlive the walk. With inglese false the
    // words are not looked at and only the measures count.
    TGiro(bool inglese, const QSet<QString>& italiane) : inglese_(inglese), italiane_(italiane) {}

    // Looks at every visible control of the window in its present state.
    void Guarda(QWidget& finestra, const QString& stato = {}) {
        if (!finestra.isVisible())
            finestra.show();
        // A window that never shows is noted as a fault, but the look goes on and its controls are
        // still measured. stato_ is not yet set here, hence the parameter in the message.
        if (!QTest::qWaitForWindowExposed(&finestra))
            difetti_.append(stato + QStringLiteral(": not shown"));
        // Pending layout and resize events must be handled first, or the sizes read below would be
        // those of before the change of state.
        QCoreApplication::processEvents();
        // Set before the first check, because Nome puts it in front of every fault found from here
        // on.
        stato_ = stato;
        Testo(&finestra, finestra.windowTitle(), QStringLiteral("title"));
        // The search goes down through all levels, so it also meets hidden pages and child
        // dialogs. The two tests leave those out: a hidden page needs its own call once it is
        // brought up, and a child dialog is a window of its own.
        for (QWidget* w : finestra.findChildren<QWidget*>())
            if (w->isVisibleTo(&finestra) && w->window() == &finestra)
                GuardaControllo(w);
    }
    // Opens the window, looks at it as it first shows, closes it.
    void Mostra(QWidget& finestra) {
        Guarda(finestra);
        finestra.close();
    }

    const QStringList& Difetti() const { return difetti_; }

private:
    // Builds a path from the named containers around the control, outermost first, such as "page 2
    // Gruppo/Etichetta QLabel". It stops below the window.
    QString Nome(const QWidget* w) const {
        QString nome = w->objectName();
        // Containers without a name and those Qt makes for itself, such as a scroll area's
        // viewport, would only lengthen the path.
        for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_"))
                nome = p->objectName() + u'/' + nome;
        return (stato_.isEmpty() ? QString() : stato_ + u' ') + nome + u' ' +
               QString::fromLatin1(w->metaObject()->className());
    }
    void Difetto(const QWidget* w, const QString& cosa) {
        difetti_.append(Nome(w) + QStringLiteral(": ") + cosa);
    }

    // A text the user reads: in the English edition, no word of the program's Italian.
    void Testo(const QWidget* w, const QString& testo, const QString& dove) {
        // The main window's label over the list of games keeps the text of its design in
        // every edition (the help names it as the window shows it).
        static const QStringList fissi{QStringLiteral("Tipo di sistemi")};
        // Italian words are right in the Italian edition, so there this check has nothing to do.
        if (!inglese_ || testo.isEmpty())
            return;
        // The added space ends the last word: the loop compares a word only when it meets a
        // character that is no letter.
        QString parola, fine = testo + u' ';
        // The whole phrase is taken out, not its words, so "sistemi" in another text is still a
        // fault.
        for (const QString& fisso : fissi)
            fine.remove(fisso);
        for (const QChar c : fine) {
            if (Lettera(c)) {
                // The list is in lower case, so the word is lowered too.
                parola += c.toLower();
                continue;
            }
            // Single letters are skipped here as they are when the list is made. "Schedine: 3" is
            // compared as "schedine" at the colon. The loop then goes on, so a text with two
            // Italian words gives two faults.
            if (parola.size() > 1 && italiane_.contains(parola))
                Difetto(w, QStringLiteral("Italian \"%1\" in its %2 \"%3\"")
                               .arg(parola, dove, testo.simplified().left(120)));
            parola.clear();
        }
    }

    // A text exactly as wide as its room passes; one pixel more is a fault.
    void Largo(const QWidget* w, const QString& testo, int serve, int spazio) {
        if (serve > spazio)
            Difetto(
                w,
                QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(testo).arg(serve).arg(spazio));
    }

    // A single "&" marks the shortcut letter and is not drawn, while "&&" draws one "&". The pair
    // is parked as \x01 while the single ones go: "Apri && &chiudi" gives "Apri & chiudi". Left
    // in, a mark would also cut a word in two for Testo: "Sche&dine" would be read as "sche" and
    // "dine".
    static QString SenzaMnemonico(QString testo) {
        return testo.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove(u'&')
            .replace(u'\x01', u'&');
    }

    // The tool tip and the bounds are checked for every control; then the first type that matches
    // decides how its text is read and measured. A control of no listed type gets the first two
    // checks only. Bounds are compared with the direct parent, and controls lying straight on the
    // window are left out.
    void GuardaControllo(QWidget* w) {
        Testo(w, w->toolTip(), QStringLiteral("tool tip"));
        // Nothing sticks out of the control that holds it (a scrolled view's page may).
        if (QWidget* p = w->parentWidget();
            p && !p->isWindow() && !qobject_cast<QAbstractScrollArea*>(p->parentWidget()) &&
            !p->rect().contains(w->geometry()))
            Difetto(w, QStringLiteral("lies outside %1").arg(p->objectName()));

        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that shows a picture has no text either, and ends here.
            if (l->text().isEmpty())
                return;
            // The same rule by which QLabel decides how to draw a text whose format is automatic,
            // so the measure follows what is on the screen.
            const bool ricco = l->textFormat() == Qt::RichText ||
                               (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            QString testo = l->text();
            // Only the words the reader sees may be checked: the names of tags and attributes are
            // dropped and the entities decoded.
            if (ricco) {
                QTextDocument documento;
                documento.setHtml(testo);
                testo = documento.toPlainText();
            }
            Testo(w, testo, QStringLiteral("text"));
            if (l->wordWrap() || ricco) {
                // A text that wraps fits by growing in height, so what counts is the height it
                // takes at the width the label really has.
                const int serve = l->heightForWidth(l->width());
                if (serve > l->height())
                    Difetto(w, QStringLiteral("\"%1\" needs %2 pixels of height, has %3")
                                   .arg(testo.simplified().left(80))
                                   .arg(serve)
                                   .arg(l->height()));
                // Rich text without word wrap can run out sideways as well, which its height would
                // not show.
                if (!l->wordWrap())
                    Largo(w, testo.simplified().left(80), l->sizeHint().width(), l->width());
            } else {
                // The size hint also counts the label's margins and indent, which the font's
                // measure alone would leave out.
                Largo(w, testo, l->sizeHint().width(), l->width());
                const int alto = l->sizeHint().height();
                // With a hint of 17 pixels a label of 15 passes and one of 14 does not.
                if (alto > l->height() + 2) // a line's leading may go
                    Difetto(w, QStringLiteral("\"%1\" needs %2 pixels of height, has %3")
                                   .arg(testo)
                                   .arg(alto)
                                   .arg(l->height()));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString testo = SenzaMnemonico(b->text());
            // A button with only an icon has nothing to read or measure.
            if (testo.isEmpty())
                return;
            Testo(w, testo, QStringLiteral("text"));
            // The option is filled by hand, because the buttons' own initStyleOption is protected.
            QStyleOptionButton opzioni;
            opzioni.initFrom(b);
            opzioni.text = b->text();
            opzioni.icon = b->icon();
            opzioni.iconSize = b->iconSize();
            // Check boxes and radio buttons lose the width of their mark and the others that of
            // their frame, so the style must be asked for the right content area. A button that is
            // neither of the first two is treated as a push button.
            const QStyle::SubElement contenuto =
                qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                 : QStyle::SE_PushButtonContents;
            const QRect area = b->style()->subElementRect(contenuto, &opzioni, b);
            // The icon stands beside the text and takes its width plus a gap of 4: with an icon of
            // 16 pixels, a text of 60 needs 80.
            const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            Largo(w, testo, b->fontMetrics().horizontalAdvance(testo) + icona, area.width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty())
                return;
            Testo(w, g->title(), QStringLiteral("title"));
            // As with the buttons, the style says where it draws the title; the label must be
            // among the subControls for it to be placed.
            QStyleOptionGroupBox opzioni;
            opzioni.initFrom(g);
            opzioni.text = g->title();
            opzioni.textAlignment = g->alignment();
            opzioni.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opzioni.lineWidth = 1;
            const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &opzioni,
                                                            QStyle::SC_GroupBoxLabel, g);
            // QRect::right() is left + width - 1, hence the 1: a title starting at 8 and 100 wide
            // has right() 107 and needs 108 pixels. Counting from the left edge of the box
            // includes the indent before the title.
            Largo(w, g->title(), titolo.right() + 1, g->width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox opzioni;
            opzioni.initFrom(c);
            // The style may give an editable combo a different text field, so the option must say
            // which kind this is.
            opzioni.editable = c->isEditable();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opzioni,
                                                           QStyle::SC_ComboBoxEditField, c);
            // Every item is measured, not only the current one, since each can be chosen and then
            // has to fit the closed field.
            for (int i = 0; i < c->count(); ++i) {
                Testo(w, c->itemText(i), QStringLiteral("item"));
                Largo(w, c->itemText(i), c->fontMetrics().horizontalAdvance(c->itemText(i)),
                      campo.width());
            }
        } else if (auto* lista = qobject_cast<QListWidget*>(w)) {
            // The items of a list are read for words but not measured.
            for (int i = 0; i < lista->count(); ++i)
                Testo(w, lista->item(i)->text(), QStringLiteral("item"));
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c) {
                // A column that was never given a heading returns null, and so does an empty cell
                // below.
                if (const QTableWidgetItem* voce = t->horizontalHeaderItem(c)) {
                    Testo(w, voce->text(), QStringLiteral("heading"));
                    // The style keeps a margin on both sides of a heading, so twice that margin is
                    // added to the text. Only the headings are measured; the cells are just read.
                    Largo(w, voce->text(),
                          t->horizontalHeader()->fontMetrics().horizontalAdvance(voce->text()) +
                              2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin),
                          t->horizontalHeader()->sectionSize(c));
                }
                for (int r = 0; r < t->rowCount(); ++r)
                    if (const QTableWidgetItem* voce = t->item(r, c))
                        Testo(w, voce->text(), QStringLiteral("cell"));
            }
        } else if (auto* griglia = dynamic_cast<TGrigliaTesti*>(w)) {
            const QFontMetrics misure(griglia->font());
            for (int r = 0; r < griglia->RowCount(); ++r)
                for (int c = 0; c < griglia->ColCount(); ++c) {
                    // The grid takes the column first and then the row, the reverse of
                    // QTableWidget::item below the headings above.
                    const QString testo = griglia->Cells(c, r);
                    Testo(w, testo, QStringLiteral("cell"));
                    // Blanks used to pad a cell may be cut without harm, so only the trimmed text
                    // is measured, with 2 pixels to spare.
                    Largo(w, testo.trimmed(), misure.horizontalAdvance(testo.trimmed()) + 2,
                          griglia->ColWidths(c));
                }
        } else if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
            // The page's prose: names of files and commands, in code, are what they are.
            QFile pagina(browser->source().toLocalFile());
            // The page is read again from its file, because the document the browser holds no
            // longer shows simply which parts were code. A page that cannot be opened is itself a
            // fault.
            if (!pagina.open(QIODevice::ReadOnly)) {
                Difetto(w, QStringLiteral("no page ") + browser->source().toString());
                return;
            }
            // The match is the shortest one, so two pieces of code in a page do not swallow the
            // prose between them, and the dot also takes line breaks, so code over several lines
            // goes too.
            static const QRegularExpression codice(QStringLiteral("<code>.*?</code>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
            QTextDocument documento;
            // The code must go before the conversion to plain text, which drops the tags that mark
            // it.
            documento.setHtml(QString::fromUtf8(pagina.readAll()).remove(codice));
            const QString prosa = documento.toPlainText();
            Testo(w, prosa, QStringLiteral("page"));
        } else if (auto* campo = qobject_cast<QLineEdit*>(w)) {
            // Only the hint is the program's text; what stands in the field is data and is not
            // read.
            Testo(w, campo->placeholderText(), QStringLiteral("placeholder"));
        }
    }

    bool inglese_;
    // Borrowed from the test object, which keeps one set for all its rows.
    const QSet<QString>& italiane_;
    QString stato_;
    // Grows over all the looks of one walk. A fault seen in two states is listed twice, each time
    // with its state in front.
    QStringList difetti_;
};

// The Italian words of the program: those of the texts it gives to Traduci that no English
// translation uses ("file", "Test", "Pick" are both) and that are no English words too.
QSet<QString> ParoleItaliane() {
    // Splits as Testo does: letters only, lower case, two letters or more. If the two ever
    // differed, words would slip past the comparison.
    const auto parole = [](const QString& testo) {
        QSet<QString> insieme;
        QString parola;
        for (const QChar c : testo + u' ') {
            if (Lettera(c)) {
                parola += c.toLower();
            } else {
                if (parola.size() > 1)
                    insieme.insert(parola);
                parola.clear();
            }
        }
        return insieme;
    };
    // The texts are gathered from the sources themselves, so a new call to Traduci adds its words
    // without a change here.
    const TTestiDaTradurre testi(QStringLiteral(CARTELLA_SORGENTI "/src"));
    QSet<QString> italiane, inglesi;
    // The English table must be loaded when this runs, since the translations come from
    // CercaTraduzione. A text without a translation gives an empty string and so adds no English
    // word.
    for (auto t = testi.Testi.cbegin(); t != testi.Testi.cend(); ++t) {
        italiane.unite(parole(t.key()));
        inglesi.unite(parole(CercaTraduzione(t.key()).value_or(QString())));
    }
    // Words written the same in English.
    for (const char* anche :
         {"come", "per", "due", "con", "sin", "quota", "alto", "verso", "uno", "data"})
        inglesi.insert(QString::fromLatin1(anche));
    // One use in a translation is enough to take a word off the list for every window: a word that
    // is good English somewhere cannot be told from an Italian one elsewhere.
    return italiane.subtract(inglesi);
}

// Numbers in steps of three: Numeri(10) is 4, 7, 10 and so on to 31, and Numeri(12) goes on to 37.
// The openers below rely on these values. Positions count from 1.
TCombinazione Numeri(int quanti) {
    TCombinazione numeri(quanti);
    for (int p = 1; p <= quanti; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(3 * p + 1));
    return numeri;
}

// The path of a system file in the folder of game K, where the test has copied the catalogue.
QString Sistema(int K, const char* nome) {
    return CartellaGioco(K) + u'/' + QString::fromLatin1(nome);
}

// A few draws of Pick 6, some of them hitting the numbers of Numeri(10); put in the archive.
std::vector<TEstrazione> Estrazioni(TArchivioEstrazioni* archivio = nullptr) {
    std::vector<TEstrazione> estrazioni;
    for (int i = 0; i < 12; ++i) {
        TEstrazione e;
        // Every draw has its own date, three days after the one before.
        e.Data = QDate(2023, 1, 3).addDays(3 * i);
        e.Quanti = 6;
        for (int n = 0; n < 6; ++n)
            e.Numeri[std::size_t(n)] = static_cast<quint8>(1 + (7 * i + 3 * n) % 88);
        // The remainder can wrap: the last draw, i = 11, comes out as 78, 81, 84, 87, 2, 5 and is
        // sorted to 2, 5, 78, 81, 84, 87. Within a draw the six numbers span only 15, less than
        // 88, so none is repeated.
        std::sort(e.Numeri.begin(), e.Numeri.begin() + 6);
        // Even draws have an extra of 89 and odd ones 0, so the windows get both cases. The drawn
        // numbers end at 88, so 89 cannot repeat one.
        e.Extra = i % 2 ? 0 : 89; // above every drawn number
        estrazioni.push_back(e);
    }
    // Without an archive the draws are only returned, as the window for a single draw needs them.
    if (archivio)
        archivio->Importa(6, estrazioni);
    return estrazioni;
}
// For the callers that only want the archive filled and have no use for the draws.
void Estrazioni(TArchivioEstrazioni& archivio) {
    Estrazioni(&archivio);
}

template <class T> T* Controllo(QWidget& finestra, const char* nome) {
    return Figlio<T>(&finestra, nome);
}

// The name becomes part of the test row's name. The function builds the window, drives it and
// destroys it when it returns.
struct TFinestra {
    const char* nome;
    std::function<void(TGiro&)> apri;
};

// The windows of the program, each opened on the catalogue shipped with it.
const std::vector<TFinestra>& Finestre() {
    // Built once, so the index stored in a test row still means the same window when the row runs.
    // Listing the windows opens none: an opener's body runs only when finestre() calls it.
    static const std::vector<TFinestra> finestre{
        {"intro",
         [](TGiro& g) {
             TFormIntro f;
             g.Mostra(f);
         }},
        {"aiuto",
         [](TGiro& g) {
             TFinestraAiuto f(TFormPrincipale::ArgomentoAiuto);
             g.Guarda(f, QStringLiteral("index.html"));
             // Resolved against the present page, so the second one comes from the same folder.
             f.Testo->setSource(f.Testo->source().resolved(QUrl(QStringLiteral("sistemi.html"))));
             g.Guarda(f, QStringLiteral("sistemi.html"));
         }},
        {"principale",
         [](TGiro& g) {
             TFormPrincipale f;
             g.Guarda(f, QStringLiteral("Pick 6"));
             // The first look had Pick 6, the entry at index 1; these are the other two.
             for (int gioco : {0, 2}) {
                 auto* combo = Controllo<QComboBox>(f, "ComboPick");
                 combo->setCurrentIndex(gioco);
                 // setCurrentIndex does not emit activated, which Qt keeps for a choice by the
                 // user, so it is emitted by hand for the window to react as it would to a click.
                 emit combo->activated(gioco);
                 g.Guarda(f, combo->currentText());
             }
             // With key numbers: two in Pick 7, one in Pick 6.
             auto* fissi = Controllo<QComboBox>(f, "ComboFissi");
             // The loop above left the game at index 2, so the two keys are seen there. The change
             // to index 1 comes after the look, and so serves the turn with one key.
             for (int k : {2, 1}) {
                 fissi->setCurrentIndex(k);
                 emit fissi->activated(k);
                 g.Guarda(f, QStringLiteral("%1 keys").arg(k));
                 auto* combo = Controllo<QComboBox>(f, "ComboPick");
                 combo->setCurrentIndex(1);
                 emit combo->activated(1);
             }
         }},
        {"visualizza",
         [](TGiro& g) {
             TFormVisualizzaComb f;
             // The columns are put in before the window is shown, so that the single look sees it
             // filled.
             SviluppaSistema(Sistema(6, "10F5R.cmb"), f.Colonne, Numeri(10));
             g.Mostra(f);
         }},
        {"seleziona gioco",
         [](TGiro& g) {
             TFormSelezionaGioco f;
             g.Mostra(f);
         }},
        {"procedura guidata",
         [](TGiro& g) {
             TFormEditSchema f;
             // The wizard gets a copy of the manager's current scheme, so the manager must already
             // exist: the test creates it before it calls an opener.
             f.Schema().Copia(*GestoreSchemi().SchemaCorrente());
             for (int pagina = 1; pagina <= 4; ++pagina) {
                 g.Guarda(f, QStringLiteral("page %1").arg(pagina));
                 // Pressed after the look, so turn n sees page n. The last press comes when
                 // nothing more is looked at.
                 Controllo<QPushButton>(f, "ButtonAvanti")->click();
             }
         }},
        {"stampa schedine",
         [](TGiro& g) {
             TFormStampaSchedine f;
             SviluppaSistema(Sistema(6, "10F5R.cmb"), f.Colonne, Numeri(10));
             g.Mostra(f);
         }},
        {"imposta tabulato",
         [](TGiro& g) {
             TFormImpostaTabulato f;
             g.Mostra(f);
         }},
        {"scelta della stampante",
         [](TGiro& g) {
             TFormSceltaStampante f(nullptr, {QStringLiteral("LaserJet-4050"), false});
             g.Guarda(f, QStringLiteral("a printer gone"));
             Controllo<QListWidget>(f, "ListStampanti")->setCurrentRow(0);
             g.Guarda(f, QStringLiteral("the default"));
             auto* lista = Controllo<QListWidget>(f, "ListStampanti");
             // Counted from the end, since the number of printers differs from one machine to
             // another.
             lista->setCurrentRow(lista->count() - 1);
             g.Guarda(f, QStringLiteral("a PDF file"));
         }},
        {"scelta del carattere",
         [](TGiro& g) {
             TFormSceltaCarattere f(nullptr, QFont(QStringLiteral("Liberation Sans"), 10));
             g.Mostra(f);
         }},
        {"anteprima",
         [](TGiro& g) {
             // Traduci runs when the opener does, after the table is loaded, so the title follows
             // the edition under test.
             TFormAnteprima f(nullptr, Traduci(QStringLiteral("Schedine")),
                              {QSizeF(210, 297), QRectF(4, 6, 201, 286)}, 3, {});
             g.Mostra(f);
         }},
        {"avanzamento",
         [](TGiro& g) {
             TFinestraAvanzamento f(nullptr,
                                    Traduci(QStringLiteral("Composizione del tabulato")) +
                                        QStringLiteral(": ") + Traduci(QStringLiteral("schedina")) +
                                        QStringLiteral(" %1 / %2"),
                                    250000);
             // One short of the total: both numbers have six digits, which makes the text as wide
             // as it gets while the work is still going on.
             f.Avanza(249999);
             g.Mostra(f);
         }},
        {"controlla estrazione",
         [](TGiro& g) {
             TFormControllaEstrazione f(6, Sistema(6, "10F5R.cmb"), QStringLiteral("10F5R.cmb"),
                                        Numeri(10));
             g.Guarda(f, QStringLiteral("before"));
             auto* estratti = Controllo<TLCasSelector>(f, "Estratti");
             // Gives 4, 7, 10, 13, 16, 19, the first six of Numeri(10), so the check has hits to
             // show.
             for (int k = 1; k <= 6; ++k)
                 estratti->Casella(k)->setText(QString::number(3 * k + 1));
             Controllo<QPushButton>(f, "BtnControlla")->click();
             g.Guarda(f, QStringLiteral("checked"));
         }},
        {"archivio",
         [](TGiro& g) {
             // Declared before the window, so it is destroyed after it.
             TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
             Estrazioni(archivio);
             TFormArchivio f(6, archivio);
             g.Mostra(f);
         }},
        {"estrazione",
         [](TGiro& g) {
             // The first draw is 1, 4, 7, 10, 13, 16 with an extra of 89, so the extra's field is
             // filled too.
             TFormEstrazione f(6, Estrazioni().front());
             g.Mostra(f);
         }},
        {"importa estrazioni",
         [](TGiro& g) {
             TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
             // A heading, a line of ordinary numbers and a line holding 91, above the 90 at which
             // the Italian lottery ends, so the window is seen with both kinds of line.
             TFormImportaEstrazioni f(QStringLiteral("draws.csv"),
                                      "Concorso;Data;N1;N2;N3;N4;N5;N6;Jolly\r\n"
                                      "1;02/01/2020;3;8;15;22;29;33;41\r\n"
                                      "2;04/01/2020;1;2;3;4;5;91;7\r\n",
                                      6, archivio);
             g.Mostra(f);
         }},
        {"verifica sull'archivio",
         [](TGiro& g) {
             TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
             Estrazioni(archivio);
             TFormVerificaArchivio f(6, Sistema(6, "10F5R.cmb"), QStringLiteral("10F5R.cmb"),
                                     Numeri(10), QStringLiteral("Superenalotto"), archivio);
             g.Guarda(f, QStringLiteral("before"));
             // The result is looked at straight after the click, with no signal to wait for.
             Controllo<QPushButton>(f, "BtnVerifica")->click();
             g.Guarda(f, QStringLiteral("tested"));
         }},
        {"statistiche",
         [](TGiro& g) {
             TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
             Estrazioni(archivio);
             TFormStatistiche f(6, 10, archivio);
             g.Mostra(f);
         }},
        {"condizioni",
         [](TGiro& g) {
             for (int fissi : {0, 1}) {
                 TPartenzaCondizioni partenza;
                 partenza.K = 6;
                 partenza.Fissi = fissi;
                 partenza.NomeSistema =
                     fissi ? QStringLiteral("10F4R.cmb") : QStringLiteral("10F5R.cmb");
                 // The system file has ten numbers, and a key number comes on top of them: 11
                 // numbers with one key, 10 without.
                 partenza.Numeri = Numeri(10 + fissi);
                 partenza.NomeGioco = QStringLiteral("Superenalotto");
                 TFormCondizioni f(partenza);
                 // A key stands in every column, so the system is taken from the game one number
                 // shorter: 5 from the file and 1 key make the 6 of K.
                 if (fissi)
                     SviluppaConFissi(Sistema(5, "10F4R.cmb"), f.Base, partenza.Numeri, 1);
                 else
                     SviluppaSistema(Sistema(6, "10F5R.cmb"), f.Base, partenza.Numeri);
                 TCondizioni c;
                 c.Somma = {true, 100, 200};
                 c.PerDecina = {true, 2};
                 // 25, 28 and 31 are the last three of Numeri(10), so the group is made of numbers
                 // really in play in both turns. The next line puts them in ascending order.
                 c.Gruppi.push_back({QStringLiteral("Alti"), {31, 28, 25}, 1, 3});
                 std::sort(c.Gruppi.back().Numeri.begin(), c.Gruppi.back().Numeri.end());
                 f.ImpostaCondizioni(c);
                 g.Guarda(f, QStringLiteral("%1 keys").arg(fissi));
                 // The spy is connected before the count starts. wait() then runs the event loop
                 // until the signal comes, for a minute at most.
                 QSignalSpy finita(f.Analisi, &TPannelloAnalisi::Terminata);
                 Controllo<QPushButton>(f, "BtnCalcola")->click();
                 // qFatal ends the whole test program, not just this row: a look at a
                 // half-finished count would report faults that mean nothing.
                 if (!finita.wait(60000))
                     qFatal("the count did not end");
                 g.Guarda(f, QStringLiteral("%1 keys, counted").arg(fissi));
             }
         }},
        {"gruppo",
         [](TGiro& g) {
             std::vector<int> numeri;
             // The multiples of 3 up to 90, which include the 3, 6 and 9 of the group below.
             for (int n = 1; n <= 30; ++n)
                 numeri.push_back(3 * n);
             TFormGruppo f(numeri, 7, {QStringLiteral("Caldi"), {3, 6, 9}, 1, 2});
             g.Mostra(f);
         }},
        {"prezzo",
         [](TGiro& g) {
             TFormPrezzo f(QStringLiteral("Superenalotto"));
             g.Mostra(f);
         }},
        {"analisi con i fissi",
         [](TGiro& g) {
             TFormAnalisiGiocata f(7, 2, QStringLiteral("10F4R.cmb"), Numeri(12));
             // Five numbers from the file and two keys make the seven of this game, and ten
             // numbers plus two keys make the twelve given.
             SviluppaConFissi(Sistema(5, "10F4R.cmb"), f.Colonne, Numeri(12), 2);
             QSignalSpy finita(f.Analisi, &TPannelloAnalisi::Terminata);
             // No button is pressed here, so the spy is connected before the window is shown.
             // Guarda later finds the window already visible and does not show it again.
             f.show();
             if (!finita.wait(60000))
                 qFatal("the analysis did not end");
             g.Guarda(f);
         }},
        {"analisi del sistema",
         [](TGiro& g) {
             TFormAnalisiSistema f(Sistema(7, "10F6R.cmb"), QStringLiteral("10F6R.cmb"), 10, 7);
             // Here the window itself gives the signal, not a panel inside it.
             QSignalSpy finita(&f, &TFormAnalisiSistema::Terminata);
             f.show();
             if (!finita.wait(60000))
                 qFatal("the analysis did not end");
             g.Guarda(f);
         }},
        {"crea sistema",
         [](TGiro& g) {
             TFormCreaSistema f(6);
             g.Guarda(f, QStringLiteral("request"));
             // Changed only to bring up another state of the window; it is put back to 6 before
             // the build.
             Controllo<QSpinBox>(f, "SpinSu")->setValue(5);
             g.Guarda(f, QStringLiteral("no name"));
             Controllo<QSpinBox>(f, "SpinSu")->setValue(6);
             Controllo<QSpinBox>(f, "SpinNumeri")->setValue(12);
             QSignalSpy finita(&f, &TFormCreaSistema::Terminata);
             Controllo<QPushButton>(f, "BtnCostruisci")->click();
             // This look has to stand between the click and the wait, because after the wait the
             // build is over.
             g.Guarda(f, QStringLiteral("building"));
             if (!finita.wait(60000))
                 qFatal("the build did not end");
             g.Guarda(f, QStringLiteral("built"));
         }},
        {"importa sistema",
         [](TGiro& g) {
             const QString file = CartellaProgramma() + QStringLiteral("/ruota.txt");
             QFile testo(file);
             // The file is opened first and written only if that worked; write returns a negative
             // number on failure. The two columns differ only in their last number.
             if (!testo.open(QIODevice::WriteOnly) ||
                 testo.write("3 7 12 33 45 88\n3 7 12 33 45 90\n") < 0)
                 qFatal("no wheel written");
             // Closed before the window is built, so that the text is on the disk when the file is
             // read.
             testo.close();
             TFormVerificaSistema f(file);
             g.Guarda(f, QStringLiteral("read"));
             Controllo<QPushButton>(f, "BtnProva")->click();
             g.Guarda(f, QStringLiteral("holes"));
         }},
        {"verifica sistema",
         [](TGiro& g) {
             // The system is saved first and the window opens the path that comes back. Each mask
             // has seven bits with six set, to agree with the 7 and 6 before them: the first lacks
             // the highest bit, the second the lowest.
             TFormVerificaSistema f(
                 SalvaSistemaPersonale(ruote::Sistema{7, 6, {0b0111111, 0b1111110}}, 6,
                                       QStringLiteral("7F5R.cmb")),
                 6);
             g.Mostra(f);
         }},
    };
    return finestre;
}

} // namespace

// Each row opens one window in one edition, in a folder filled afresh, so a row can be run alone
// and leaves no files for the next.
class TestEdizioneInglese : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the rows. The table is loaded only to work out the list of words and then
    // emptied, so that the Italian rows do not start with English texts.
    void initTestCase() {
        ImpostaSostituzioniCaratteri();
        CaricaLinguaDa(QStringLiteral(CARTELLA_SORGENTI "/data/languages/English.txt"));
        italiane_ = ParoleItaliane();
        SvuotaLingua();
    }

    void finestre_data() {
        QTest::addColumn<bool>("inglese");
        // A row carries the position of the window in Finestre(), and finestre() looks the opener
        // up again by it.
        QTest::addColumn<int>("indice");
        for (bool inglese : {true, false})
            for (std::size_t i = 0; i < Finestre().size(); ++i)
                QTest::addRow("%s %s", inglese ? "English" : "italiano", Finestre()[i].nome)
                    << inglese << static_cast<int>(i);
    }

    void finestre() {
        QFETCH(bool, inglese);
        QFETCH(int, indice);
        // Declared first, so it outlives the windows opened further down.
        TCartellaProva cartella;
        for (int K = 5; K <= 7; ++K) {
            const QDir catalogo(QStringLiteral(CARTELLA_SORGENTI "/data/Pick%1").arg(K));
            // QFile::copy makes no folders, so without this every copy into the game's folder
            // would fail.
            QDir().mkpath(cartella.Percorso(QStringLiteral("Pick%1").arg(K)));
            for (const QString& nome : catalogo.entryList(QDir::Files))
                QVERIFY(QFile::copy(catalogo.filePath(nome),
                                    cartella.Percorso(QStringLiteral("Pick%1/").arg(K) + nome)));
        }
        cartella.CopiaGuida();
        // The edition depends on language.txt in the program's folder. The Italian rows leave it
        // out.
        if (inglese) {
            QVERIFY(QFile::copy(QStringLiteral(CARTELLA_SORGENTI "/data/languages/English.txt"),
                                cartella.Percorso("language.txt")));
            cartella.RicaricaLingua();
            // Stops the row at once if the table gave no lines, instead of reporting every
            // untranslated text.
            QVERIFY(RigheLingua() > 0);
        }
        // Guards the list itself: were it empty, the English rows would find no Italian word in
        // anything and pass.
        if (inglese)
            QVERIFY(italiane_.contains(QStringLiteral("schedine")));

        // A game of the player's with named signs, as the print dialog and the wizard show it.
        TRegistroAvvisi avvisi;
        {
            TGestoreSchemiSchedine store;
            store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
            store.Schemi.back()->Nome = QStringLiteral("Superenalotto");
            // The first letter picks the place: "Jolly" names sign 0 and "Superstar" sign 1.
            for (const char* segno : {"Jolly", "Superstar"})
                store.Schemi.back()->Segni[segno[0] == 'J' ? 0 : 1].Nome =
                    QString::fromLatin1(segno);
            // Written to the file before the program's own manager is created below, so that the
            // game is there for it to read.
            QVERIFY(store.Salva(FileSchemi()));
        }
        CreaGestoreSchemi();
        // This variable outlives a row, so it is set again for each one.
        SistemaSelezionato = 0;

        TGiro giro(inglese, italiane_);
        Finestre()[std::size_t(indice)].apri(giro);
        // Done before the final check, because a failed QVERIFY2 leaves the function at once and
        // would skip it. The opener has returned by now, so its windows are gone.
        RilasciaGestoreSchemi();
        // The faults are printed one by one, since the check below gives only their number.
        for (const QString& difetto : giro.Difetti())
            qWarning().noquote() << difetto;
        QVERIFY2(giro.Difetti().isEmpty(),
                 qPrintable(QStringLiteral("%1 faults").arg(giro.Difetti().size())));
    }

private:
    // Filled in initTestCase and lent by reference to the walk of each row.
    QSet<QString> italiane_;
};

// Creates the QApplication that widgets need before running the slots. The class is declared in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestEdizioneInglese)
#include "tst_edizione_inglese.moc"
