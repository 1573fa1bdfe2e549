#include "FormStatistiche.h"

#include "ArchivioFinestre.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "systems/GraficiArchivio.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTableWidget>

namespace {

enum Colonna { CNumero, CUscite, CRitardo, CRitardoMassimo, CFrequenza, CScarto, Colonne };

// A cell that sorts by its number, not by its text.
class TVoceNumerica : public QTableWidgetItem {
public:
    TVoceNumerica(double valore, const QString& testo) : QTableWidgetItem(testo) {
        setData(Qt::UserRole, valore);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    bool operator<(const QTableWidgetItem& altra) const override {
        return data(Qt::UserRole).toDouble() < altra.data(Qt::UserRole).toDouble();
    }
};

QString Percento(double x) {
    return LocaleEdizione().toString(100.0 * x, 'f', 2) + u'%';
}

} // namespace

TFormStatistiche::TFormStatistiche(int K, int caselle, TArchivioEstrazioni& archivio,
                                   QWidget* parent)
    : QDialog(parent), K_(K), archivio_(archivio), tutte_(archivio.Estrazioni(K)) {
    setObjectName(QStringLiteral("FormStatistiche"));
    setFixedSize(820, 600);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Statistiche")) + QStringLiteral(" - ") +
                   Traduci(QStringLiteral("Pick %1")).arg(K));

    Crea<QLabel>(this, "LabelDal", {10, 12, 30, 20})->setText(Traduci(QStringLiteral("Dal")));
    DataDal = CampoData(this, "DataDal", {40, 10, 110, 24});
    Crea<QLabel>(this, "LabelAl", {160, 12, 24, 20})->setText(Traduci(QStringLiteral("al")));
    DataAl = CampoData(this, "DataAl", {184, 10, 110, 24});
    DataDal->setDate(tutte_.empty() ? QDate::currentDate().addYears(-1) : tutte_.front().Data);
    DataAl->setDate(tutte_.empty() ? QDate::currentDate() : tutte_.back().Data);
    LabelEstrazioni = Crea<QLabel>(this, "LabelEstrazioni", {304, 12, 250, 20});
    Crea<QLabel>(this, "LabelMisura", {560, 12, 70, 20})
        ->setText(Traduci(QStringLiteral("Grafico")));
    ComboMisura = Crea<QComboBox>(this, "ComboMisura", {630, 10, 180, 24});
    ComboMisura->addItems(
        {Traduci(QStringLiteral("Uscite")), Traduci(QStringLiteral("Ritardo attuale")),
         Traduci(QStringLiteral("Ritardo massimo")), Traduci(QStringLiteral("Frequenza"))});

    Grafico = Crea<TGrafico>(this, "Grafico", {10, 42, 800, 220});
    Grafico->Disegna = [this](QPainter& p, const QRectF& area) {
        const TMisura misura = MisuraGrafico();
        std::vector<double> valori;
        for (const TStatisticaNumero& s : statistiche_)
            valori.push_back(Valore(s, misura) * (misura == TMisura::Frequenza ? 100.0 : 1.0));
        std::vector<bool> scelti(90, false);
        for (int n : Scelti())
            scelti[std::size_t(n - 1)] = true;
        double attesa = -1;
        if (misura == TMisura::Uscite && contate_ > 0)
            attesa = double(contate_) * K_ / 90.0;
        else if (misura == TMisura::Frequenza && contate_ > 0)
            attesa = 100.0 * K_ / 90.0;
        DisegnaGraficoNumeri(p, area, valori, scelti, ComboMisura->currentText(), attesa);
    };

    Tabella = Crea<QTableWidget>(this, "Tabella", {10, 270, 600, 320});
    Tabella->setColumnCount(Colonne);
    Tabella->setHorizontalHeaderLabels(
        {Traduci(QStringLiteral("Numero")), Traduci(QStringLiteral("Uscite")),
         Traduci(QStringLiteral("Ritardo")), Traduci(QStringLiteral("Ritardo max")),
         Traduci(QStringLiteral("Frequenza")), Traduci(QStringLiteral("Rispetto all'attesa"))});
    Tabella->verticalHeader()->hide();
    Tabella->verticalHeader()->setDefaultSectionSize(18);
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabella->setSelectionMode(QAbstractItemView::MultiSelection);
    Tabella->setSortingEnabled(true);
    for (int c = 0; c < Colonne; ++c)
        Tabella->setColumnWidth(c, c == CScarto ? 130 : 88);

    Crea<QLabel>(this, "LabelQuanti", {620, 270, 90, 20})
        ->setText(Traduci(QStringLiteral("Quanti numeri")));
    SpinQuanti = Crea<QSpinBox>(this, "SpinQuanti", {720, 268, 90, 24});
    SpinQuanti->setRange(1, 90);
    SpinQuanti->setValue(std::clamp(caselle, 1, 90));
    BtnRitardatari = Pulsante(this, "BtnRitardatari", {620, 298, 190, 29}, QStyle::SP_ArrowDown);
    BtnRitardatari->setText(Traduci(QStringLiteral("I più ritardatari")));
    BtnFrequenti = Pulsante(this, "BtnFrequenti", {620, 332, 190, 29}, QStyle::SP_ArrowUp);
    BtnFrequenti->setText(Traduci(QStringLiteral("I più frequenti")));
    auto* BtnNessuno =
        Pulsante(this, "BtnNessuno", {620, 366, 190, 29}, QStyle::SP_DialogResetButton);
    BtnNessuno->setText(Traduci(QStringLiteral("Nessuno")));
    LabelScelti = Crea<QLabel>(this, "LabelScelti", {620, 400, 190, 88});
    LabelScelti->setWordWrap(true);
    LabelScelti->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BtnInvia = Pulsante(this, "BtnInvia", {620, 493, 190, 29}, QStyle::SP_DialogApplyButton);
    BtnInvia->setText(Traduci(QStringLiteral("Invia alle caselle")));
    auto* BtnChiudi =
        Pulsante(this, "BtnChiudi", {620, 527, 190, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {620, 561, 190, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    for (QDateEdit* campo : {DataDal, DataAl})
        connect(campo, &QDateEdit::dateChanged, this,
                [this] { EseguiComando(this, [this] { Aggiorna(); }); });
    connect(ComboMisura, &QComboBox::currentIndexChanged, Grafico, [this] { Grafico->update(); });
    connect(Tabella, &QTableWidget::itemSelectionChanged, this, [this] { AggiornaScelti(); });
    CollegaComando(BtnRitardatari, this,
                   [this] { ScegliPrimi(TMisura::RitardoAttuale, SpinQuanti->value()); });
    CollegaComando(BtnFrequenti, this,
                   [this] { ScegliPrimi(TMisura::Uscite, SpinQuanti->value()); });
    CollegaComando(BtnNessuno, this, [this] { Tabella->clearSelection(); });
    CollegaComando(BtnInvia, this, [this] {
        inviati_ = Scelti();
        if (!inviati_.empty())
            accept();
    });
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    CollegaAiuto(this, HelpBtn, ArgomentoAiutoArchivio);

    Aggiorna();
}

double TFormStatistiche::Valore(const TStatisticaNumero& s, TMisura misura) const {
    switch (misura) {
    case TMisura::Uscite:
        return double(s.Uscite);
    case TMisura::RitardoAttuale:
        return double(s.RitardoAttuale);
    case TMisura::RitardoMassimo:
        return double(s.RitardoMassimo);
    case TMisura::Frequenza:
        return s.Frequenza;
    }
    return 0;
}

TFormStatistiche::TMisura TFormStatistiche::MisuraGrafico() const {
    return static_cast<TMisura>(std::clamp(ComboMisura->currentIndex(), 0, 3));
}

void TFormStatistiche::Aggiorna() {
    std::vector<TEstrazione> intervallo;
    for (const TEstrazione& e : tutte_)
        if (e.Data >= DataDal->date() && e.Data <= DataAl->date())
            intervallo.push_back(e);
    contate_ = static_cast<qint64>(intervallo.size());
    statistiche_ = StatisticheNumeri(intervallo, K_);
    LabelEstrazioni->setText(
        Traduci(QStringLiteral("%1 estrazioni contate")).arg(TestoIntero(contate_)));

    const std::vector<int> scelti = Scelti();
    const QSignalBlocker fermo(Tabella);
    Tabella->setSortingEnabled(false);
    Tabella->clearContents();
    Tabella->setRowCount(static_cast<int>(statistiche_.size()));
    const QLocale locale = LocaleEdizione();
    for (int r = 0; r < static_cast<int>(statistiche_.size()); ++r) {
        const TStatisticaNumero& s = statistiche_[std::size_t(r)];
        Tabella->setItem(r, CNumero, new TVoceNumerica(s.Numero, QString::number(s.Numero)));
        Tabella->setItem(r, CUscite,
                         new TVoceNumerica(double(s.Uscite), locale.toString(s.Uscite)));
        Tabella->setItem(
            r, CRitardo,
            new TVoceNumerica(double(s.RitardoAttuale), locale.toString(s.RitardoAttuale)));
        Tabella->setItem(
            r, CRitardoMassimo,
            new TVoceNumerica(double(s.RitardoMassimo), locale.toString(s.RitardoMassimo)));
        // Without a draw there is no frequency to show, nor any to set against the expected.
        Tabella->setItem(
            r, CFrequenza,
            new TVoceNumerica(s.Frequenza, contate_ > 0 ? Percento(s.Frequenza) : QString()));
        const double scarto = s.FrequenzaAttesa > 0 ? s.Frequenza / s.FrequenzaAttesa - 1 : 0;
        QString testoScarto;
        if (contate_ > 0)
            testoScarto = (scarto >= 0 ? QStringLiteral("+") : QString()) + Percento(scarto);
        Tabella->setItem(r, CScarto, new TVoceNumerica(scarto, testoScarto));
    }
    BtnRitardatari->setEnabled(contate_ > 0);
    BtnFrequenti->setEnabled(contate_ > 0);
    Tabella->setSortingEnabled(true);
    for (int r = 0; r < Tabella->rowCount(); ++r)
        if (std::find(scelti.begin(), scelti.end(), Tabella->item(r, CNumero)->text().toInt()) !=
            scelti.end())
            Tabella->selectRow(r);
    AggiornaScelti();
}

void TFormStatistiche::ScegliPrimi(TMisura misura, int n) {
    std::vector<TStatisticaNumero> ordinate = statistiche_;
    std::stable_sort(ordinate.begin(), ordinate.end(),
                     [&](const TStatisticaNumero& a, const TStatisticaNumero& b) {
                         return Valore(a, misura) > Valore(b, misura);
                     });
    // The table sorted by the measure, the chosen ones first.
    const int colonna = misura == TMisura::Uscite           ? CUscite
                        : misura == TMisura::RitardoAttuale ? CRitardo
                        : misura == TMisura::RitardoMassimo ? CRitardoMassimo
                                                            : CFrequenza;
    {
        const QSignalBlocker fermo(Tabella);
        Tabella->clearSelection();
        Tabella->sortItems(colonna, Qt::DescendingOrder);
        for (int i = 0; i < n && i < static_cast<int>(ordinate.size()); ++i)
            for (int r = 0; r < Tabella->rowCount(); ++r)
                if (Tabella->item(r, CNumero)->text().toInt() == ordinate[std::size_t(i)].Numero)
                    Tabella->selectRow(r);
    }
    AggiornaScelti();
}

std::vector<int> TFormStatistiche::Scelti() const {
    std::vector<int> scelti;
    for (int r = 0; r < Tabella->rowCount(); ++r)
        if (QTableWidgetItem* voce = Tabella->item(r, CNumero); voce && voce->isSelected())
            scelti.push_back(voce->text().toInt());
    return scelti;
}

void TFormStatistiche::AggiornaScelti() {
    const std::vector<int> scelti = Scelti();
    QStringList numeri;
    for (int n : scelti)
        numeri.append(QString::number(n));
    // As many as the label holds, the others after an ellipsis and all of them in its tooltip.
    auto testo = [&](qsizetype quanti) {
        const QString elenco = numeri.mid(0, quanti).join(u' ');
        return Traduci(QStringLiteral("Scelti (%1): %2"))
            .arg(QString::number(scelti.size()),
                 quanti < numeri.size() ? elenco + QStringLiteral(" …") : elenco);
    };
    const QFontMetrics misure(LabelScelti->font());
    auto entra = [&](const QString& t) {
        return misure.boundingRect(QRect(0, 0, LabelScelti->width(), 10000), Qt::TextWordWrap, t)
                   .height() <= LabelScelti->height();
    };
    qsizetype quanti = numeri.size();
    while (quanti > 0 && !entra(testo(quanti)))
        --quanti;
    LabelScelti->setText(testo(quanti));
    LabelScelti->setToolTip(quanti < numeri.size() ? numeri.join(u' ') : QString());
    BtnInvia->setEnabled(!scelti.empty());
    Grafico->update();
}
