#include "Estrazioni.h"

#include "base/Lingua.h"
#include "base/Testi.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <map>

namespace {

constexpr int MassimoNumero = 90;
// The lines the format is found from.
constexpr int RigheCampione = 20;
// A field longer than this is shown cut in a message.
constexpr int LunghezzaCitata = 24;

QString Citato(QStringView campo) {
    QString testo = campo.left(LunghezzaCitata).toString();
    if (campo.size() > LunghezzaCitata)
        testo += QStringLiteral("...");
    return testo.isEmpty() ? QStringLiteral("\"\"") : testo;
}

QStringList Campi(const QString& riga, QChar separatore) {
    if (separatore == u' ')
        return riga.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList campi = riga.split(separatore);
    for (QString& c : campi) {
        c = c.trimmed();
        // A field in quotes, as spreadsheets write them.
        if (c.size() >= 2 && c.startsWith(u'"') && c.endsWith(u'"'))
            c = c.mid(1, c.size() - 2).trimmed();
    }
    // Separators at the end of a line add no column.
    while (!campi.isEmpty() && campi.constLast().isEmpty())
        campi.removeLast();
    return campi;
}

bool Vuota(const QString& riga) {
    return riga.trimmed().isEmpty();
}

std::optional<int> Intero(const QString& campo) {
    if (campo.isEmpty() || campo.size() > 6)
        return std::nullopt;
    for (QChar c : campo)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    return campo.toInt();
}

// Lower case with no accents, for the names of a header.
QString Nome(const QString& campo) {
    QString nome = campo.normalized(QString::NormalizationForm_D).toLower();
    nome.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return nome.trimmed();
}

enum class TColonnaIntestazione { Altro, Data, NumeroAnno, Extra };

TColonnaIntestazione TipoIntestazione(const QString& campo) {
    const QString n = Nome(campo);
    static const QStringList date{QStringLiteral("data"), QStringLiteral("date"),
                                  QStringLiteral("data estrazione"), QStringLiteral("giorno")};
    static const QStringList numeri{QStringLiteral("concorso"),
                                    QStringLiteral("conc"),
                                    QStringLiteral("conc."),
                                    QStringLiteral("n."),
                                    QStringLiteral("nr"),
                                    QStringLiteral("nr."),
                                    QStringLiteral("n"),
                                    QStringLiteral("num"),
                                    QStringLiteral("numero"),
                                    QStringLiteral("estrazione"),
                                    QStringLiteral("progressivo"),
                                    QStringLiteral("draw"),
                                    QStringLiteral("n. estrazione"),
                                    QStringLiteral("numero estrazione")};
    static const QStringList extra{QStringLiteral("jolly"),         QStringLiteral("extra"),
                                   QStringLiteral("bonus"),         QStringLiteral("numero jolly"),
                                   QStringLiteral("supplementare"), QStringLiteral("numero extra")};
    if (date.contains(n))
        return TColonnaIntestazione::Data;
    if (numeri.contains(n))
        return TColonnaIntestazione::NumeroAnno;
    if (extra.contains(n))
        return TColonnaIntestazione::Extra;
    return TColonnaIntestazione::Altro;
}

int PrimaData(const QStringList& campi) {
    for (int i = 0; i < campi.size(); ++i)
        if (LeggiData(campi[i]))
            return i;
    return -1;
}

bool ConParole(const QString& riga) {
    return std::any_of(riga.begin(), riga.end(), [](QChar c) { return c.isLetter(); });
}

// Whether a column beside the draws counts them: line after line its number rises by one (or
// falls by one, newest first), starting again from 1 at most once, for a new year. Over many
// lines, gaps are allowed and one step out of order; over a few, nothing tells such a column
// from the lowest drawn number unless it steps by one, and nothing is said (no value) when
// it is in order with gaps; below four lines, nothing is said at all.
std::optional<bool> ContaLeEstrazioni(const std::vector<int>& valori) {
    const int passi = static_cast<int>(valori.size()) - 1;
    if (passi < 3)
        return std::nullopt;
    for (const int verso : {1, -1}) {
        int fuori = 0, perUno = 0;
        bool ripartita = false;
        for (int i = 0; i < passi; ++i) {
            const int da = valori[std::size_t(i)], a = valori[std::size_t(i + 1)];
            const int passo = (a - da) * verso;
            if (passo == 1)
                ++perUno;
            else if (passo > 1)
                continue;
            else if (!ripartita && (verso > 0 ? a == 1 : da == 1))
                ripartita = true;
            else
                ++fuori;
        }
        if (passi >= 7 ? fuori <= 1 : fuori == 0) {
            if (passi >= 7 || perUno * 2 >= passi)
                return true;
            return std::nullopt;
        }
    }
    return false;
}

} // namespace

QString TEstrazione::TestoNumeri() const {
    QStringList testo;
    for (int i = 0; i < Quanti && i < MassimoNumeri; ++i)
        testo.append(QString::number(Numeri[std::size_t(i)]));
    return testo.join(u' ');
}

bool EstrazioneValida(const TEstrazione& e, int K) {
    if (!e.Data.isValid() || e.Data.year() < 1000 || e.Data.year() > 9999)
        return false;
    if (K < 1 || K > TEstrazione::MassimoNumeri || e.Quanti != K)
        return false;
    for (int i = 0; i < TEstrazione::MassimoNumeri; ++i) {
        const int n = e.Numeri[std::size_t(i)];
        if (i >= K) {
            if (n != 0)
                return false;
            continue;
        }
        if (n < 1 || n > MassimoNumero || (i > 0 && n <= e.Numeri[std::size_t(i - 1)]))
            return false;
    }
    if (e.Extra < 0 || e.Extra > MassimoNumero)
        return false;
    if (e.Extra != 0 &&
        std::find(e.Numeri.begin(), e.Numeri.begin() + K, e.Extra) != e.Numeri.begin() + K)
        return false;
    return e.NumeroAnno >= 0 && e.NumeroAnno <= 9999;
}

QString TestoFileEstrazioni(const QByteArray& byte) {
    // A spreadsheet's "Unicode text": UTF-16 after its byte order mark.
    const bool piccolo = byte.startsWith("\xFF\xFE"), grande = byte.startsWith("\xFE\xFF");
    if (piccolo || grande) {
        QStringDecoder utf16(piccolo ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16(QByteArrayView(byte).sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8(byte);
    if (utf8.hasError())
        return DaWindows1252(byte);
    if (testo.startsWith(QChar(0xFEFF)))
        testo.remove(0, 1);
    return testo;
}

std::optional<QDate> LeggiData(QStringView testo) {
    static const QRegularExpression forma(QStringLiteral(
        "^(\\d{1,4})([/.-])(\\d{1,2})\\2(\\d{1,4})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    const QRegularExpressionMatch trovata = forma.match(testo.trimmed());
    if (!trovata.hasMatch())
        return std::nullopt;
    const QStringView a = trovata.capturedView(1), b = trovata.capturedView(3),
                      c = trovata.capturedView(4);
    int anno = 0, mese = b.toInt(), giorno = 0;
    if (a.size() == 4) {
        if (c.size() > 2)
            return std::nullopt;
        anno = a.toInt();
        giorno = c.toInt();
    } else {
        if (a.size() > 2 || (c.size() != 2 && c.size() != 4))
            return std::nullopt;
        giorno = a.toInt();
        anno = c.toInt();
        if (c.size() == 2) {
            const int oggi = QDate::currentDate().year() % 100;
            anno += anno <= oggi ? 2000 : 1900;
        }
    }
    const QDate data(anno, mese, giorno);
    if (!data.isValid() || anno < 1000)
        return std::nullopt;
    return data;
}

QString TFormatoEstrazioni::Descrizione(int K) const {
    if (!Riconosciuto())
        return Traduci(QStringLiteral(
            "Formato non riconosciuto: ogni riga deve avere una data e i numeri estratti"));
    QString separatore;
    if (Separatore == u';')
        separatore = Traduci(QStringLiteral("punto e virgola"));
    else if (Separatore == u',')
        separatore = Traduci(QStringLiteral("virgola"));
    else if (Separatore == u'\t')
        separatore = Traduci(QStringLiteral("tabulazione"));
    else
        separatore = Traduci(QStringLiteral("spazi"));
    QStringList parti;
    parti.append(Traduci(QStringLiteral("Separatore: %1")).arg(separatore));
    parti.append(Intestazione ? Traduci(QStringLiteral("con intestazione"))
                              : Traduci(QStringLiteral("senza intestazione")));
    parti.append(Traduci(QStringLiteral("data in colonna %1")).arg(ColonnaData + 1));
    if (ColonnaNumeroAnno >= 0)
        parti.append(Traduci(QStringLiteral("concorso in colonna %1")).arg(ColonnaNumeroAnno + 1));
    parti.append(Traduci(QStringLiteral("numeri nelle colonne %1-%2"))
                     .arg(PrimaColonnaNumeri + 1)
                     .arg(PrimaColonnaNumeri + K));
    if (ColonnaExtra >= 0)
        parti.append(Traduci(QStringLiteral("numero extra in colonna %1")).arg(ColonnaExtra + 1));
    return parti.join(QStringLiteral(", "));
}

QString TRigaScartata::Messaggio() const {
    return Traduci(QStringLiteral("riga %1: %2")).arg(TestoIntero(Riga), Motivo);
}

TFormatoEstrazioni RiconosciFormato(const QStringList& righe, int K) {
    TFormatoEstrazioni formato;
    QStringList campione;
    for (const QString& r : righe) {
        if (!Vuota(r))
            campione.append(r);
        if (campione.size() >= RigheCampione)
            break;
    }
    if (campione.isEmpty())
        return formato;
    auto ovunque = [&](QChar c) {
        return std::any_of(campione.begin(), campione.end(),
                           [c](const QString& r) { return r.contains(c); });
    };
    formato.Separatore = ovunque(u';')    ? QChar(u';')
                         : ovunque(u'\t') ? QChar(u'\t')
                         : ovunque(u',')  ? QChar(u',')
                                          : QChar(u' ');

    // The lines before the first draw that hold words and no date name the columns (the last
    // of them) or title the file. A line without words is no header: a draw badly written.
    auto conData = [&](qsizetype r) {
        return PrimaData(Campi(campione[r], formato.Separatore)) >= 0;
    };
    qsizetype primaDati = 0;
    while (primaDati < campione.size() && !conData(primaDati) && ConParole(campione[primaDati]))
        ++primaDati;
    qsizetype primaData = primaDati;
    while (primaData < campione.size() && !conData(primaData))
        ++primaData;
    if (primaData >= campione.size()) {
        // No draw to find the columns from: a first line without a date is the header.
        formato.Intestazione = !conData(0);
        formato.RigheIntestazione = formato.Intestazione ? 1 : 0;
        return formato;
    }
    formato.Intestazione = primaDati > 0;
    formato.RigheIntestazione = static_cast<int>(primaDati);
    QStringList intestazione;
    if (primaDati > 0)
        intestazione = Campi(campione[primaDati - 1], formato.Separatore);
    const QStringList campi = Campi(campione[primaData], formato.Separatore);
    formato.Colonne = static_cast<int>(campi.size());

    int data = -1, numeroAnno = -1, extra = -1;
    for (int i = 0; i < intestazione.size(); ++i) {
        const TColonnaIntestazione tipo = TipoIntestazione(intestazione[i]);
        if (tipo == TColonnaIntestazione::Data && data < 0)
            data = i;
        else if (tipo == TColonnaIntestazione::NumeroAnno && numeroAnno < 0)
            numeroAnno = i;
        else if (tipo == TColonnaIntestazione::Extra && extra < 0)
            extra = i;
    }
    if (data < 0 || data >= campi.size() || !LeggiData(campi[data]))
        data = PrimaData(campi);
    if (data < 0)
        return formato;
    formato.ColonnaData = data;

    // The columns of numbers: those the header names are placed; the others are found from
    // where they stand beside the date.
    std::vector<int> altre;
    for (int i = 0; i < campi.size(); ++i)
        if (i != data && i != numeroAnno && i != extra && Intero(campi[i]))
            altre.push_back(i);
    const bool perNome = numeroAnno >= 0 || extra >= 0;
    const int m = static_cast<int>(altre.size());
    std::size_t primo = 0;
    if (numeroAnno < 0 && m > K) {
        // A number more than the game's: the first is the draw's number in the year when it
        // stands before the date, is above any number of the game or counts the draws line by
        // line. Over a few lines that tell nothing, a file without names has it when it holds
        // two more numbers than the game's (the other is the extra).
        bool grande = false;
        std::vector<int> valori;
        for (qsizetype r = primaData; r < campione.size(); ++r) {
            const QStringList c = Campi(campione[r], formato.Separatore);
            if (altre[0] >= c.size() || data >= c.size() || !LeggiData(c[data]))
                continue;
            if (const std::optional<int> v = Intero(c[altre[0]])) {
                grande |= *v > MassimoNumero;
                valori.push_back(*v);
            }
        }
        const bool numero =
            altre[0] < data || grande || ContaLeEstrazioni(valori).value_or(!perNome && m >= K + 2);
        if (numero) {
            numeroAnno = altre[0];
            primo = 1;
        }
    }
    if (!perNome && static_cast<int>(primo) + K < m)
        extra = altre[primo + std::size_t(K)];
    if (m - static_cast<int>(primo) < K)
        return formato; // not enough numbers beside the date
    // The K numbers stand side by side.
    for (int k = 1; k < K; ++k)
        if (altre[primo + std::size_t(k)] != altre[primo] + k)
            return formato;
    formato.PrimaColonnaNumeri = altre[primo];
    formato.ColonnaNumeroAnno = numeroAnno;
    formato.ColonnaExtra = extra;
    return formato;
}

TRigaLetta LeggiRigaEstrazione(const QString& riga, const TFormatoEstrazioni& formato, int K) {
    TRigaLetta letta;
    if (Vuota(riga))
        return letta;
    if (!formato.Riconosciuto()) {
        letta.Motivo = Traduci(QStringLiteral("formato non riconosciuto"));
        return letta;
    }
    const QStringList campi = Campi(riga, formato.Separatore);
    auto campo = [&](int i) { return i >= 0 && i < campi.size() ? campi[i] : QString(); };
    TEstrazione e;
    const std::optional<QDate> data = LeggiData(campo(formato.ColonnaData));
    if (!data) {
        letta.Motivo =
            Traduci(QStringLiteral("%1 non è una data")).arg(Citato(campo(formato.ColonnaData)));
        return letta;
    }
    e.Data = *data;
    if (formato.PrimaColonnaNumeri + K > campi.size()) {
        letta.Motivo = Traduci(QStringLiteral("mancano dei numeri: ne servono %1")).arg(K);
        return letta;
    }
    for (int k = 0; k < K; ++k) {
        const QString& testo = campi[formato.PrimaColonnaNumeri + k];
        const std::optional<int> n = Intero(testo);
        if (!n || *n < 1 || *n > MassimoNumero) {
            letta.Motivo =
                Traduci(QStringLiteral("%1 non è un numero del gioco")).arg(Citato(testo));
            return letta;
        }
        if (std::find(e.Numeri.begin(), e.Numeri.begin() + k, *n) != e.Numeri.begin() + k) {
            letta.Motivo = Traduci(QStringLiteral("il numero è ripetuto: %1")).arg(*n);
            return letta;
        }
        e.Numeri[std::size_t(k)] = static_cast<quint8>(*n);
    }
    e.Quanti = K;
    std::sort(e.Numeri.begin(), e.Numeri.begin() + K);
    if (const QString testo = campo(formato.ColonnaNumeroAnno); !testo.isEmpty()) {
        const std::optional<int> n = Intero(testo);
        if (!n || *n > 9999) {
            letta.Motivo =
                Traduci(QStringLiteral("%1 non è un numero di concorso")).arg(Citato(testo));
            return letta;
        }
        e.NumeroAnno = *n;
    }
    if (const QString testo = campo(formato.ColonnaExtra); !testo.isEmpty()) {
        const std::optional<int> n = Intero(testo);
        if (!n || *n < 1 || *n > MassimoNumero) {
            letta.Motivo = Traduci(QStringLiteral("numero extra %1 non è un numero del gioco"))
                               .arg(Citato(testo));
            return letta;
        }
        if (std::find(e.Numeri.begin(), e.Numeri.begin() + K, *n) != e.Numeri.begin() + K) {
            letta.Motivo =
                Traduci(QStringLiteral("il numero extra è tra i numeri estratti: %1")).arg(*n);
            return letta;
        }
        e.Extra = *n;
    }
    letta.Estrazione = e;
    return letta;
}

TLetturaEstrazioni LeggiEstrazioni(const QByteArray& byte, int K) {
    TLetturaEstrazioni lettura;
    QString testo = TestoFileEstrazioni(byte);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList righe = testo.split(u'\n');
    lettura.Formato = RiconosciFormato(righe, K);
    int intestazione = lettura.Formato.RigheIntestazione; // header lines still to pass
    std::map<QDate, std::size_t> perData;                 // the draw of each date, by its place
    for (int i = 0; i < righe.size(); ++i) {
        if (intestazione > 0 && !Vuota(righe[i])) {
            --intestazione;
            continue;
        }
        const TRigaLetta letta = LeggiRigaEstrazione(righe[i], lettura.Formato, K);
        if (!letta.Estrazione) {
            if (!letta.Motivo.isEmpty())
                lettura.Scartate.push_back({i + 1, letta.Motivo});
            continue;
        }
        const auto [posto, nuova] =
            perData.try_emplace(letta.Estrazione->Data, lettura.Estrazioni.size());
        if (!nuova) {
            const TEstrazione& prima = lettura.Estrazioni[posto->second];
            if (prima.Numeri == letta.Estrazione->Numeri && prima.Extra == letta.Estrazione->Extra)
                ++lettura.Ripetute;
            else
                lettura.Scartate.push_back(
                    {i + 1,
                     Traduci(QStringLiteral("un'altra estrazione ha la stessa data alla riga %1"))
                         .arg(TestoIntero(lettura.RigheEstrazioni[posto->second]))});
            continue;
        }
        lettura.Estrazioni.push_back(*letta.Estrazione);
        lettura.RigheEstrazioni.push_back(i + 1);
    }
    return lettura;
}

QByteArray TestoCsvEstrazioni(const std::vector<TEstrazione>& estrazioni, int K) {
    QByteArray testo = "Data;Concorso";
    for (int k = 1; k <= K; ++k)
        testo += ";N" + QByteArray::number(k);
    testo += ";Extra\r\n";
    for (const TEstrazione& e : estrazioni) {
        testo += e.Data.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ';';
        if (e.NumeroAnno > 0)
            testo += QByteArray::number(e.NumeroAnno);
        for (int k = 0; k < K; ++k)
            testo += ';' + QByteArray::number(k < e.Quanti ? e.Numeri[std::size_t(k)] : 0);
        testo += ';';
        if (e.Extra > 0)
            testo += QByteArray::number(e.Extra);
        testo += "\r\n";
    }
    return testo;
}
