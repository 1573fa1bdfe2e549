#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The Italian texts the program gives to Traduci, read from its sources: every string literal
// written inside the parentheses of a call of Traduci or DaTradurre (adjacent literals joined,
// as the compiler joins them), with the files and lines where it stands. Comments and
// character literals are skipped.
class TTestiDaTradurre {
public:
    struct TLuogo {
        QString File;
        int Riga = 0;
    };

    // Reads every .cpp and .h under the folder.
    explicit TTestiDaTradurre(const QString& cartella) {
        QDirIterator giro(cartella, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (giro.hasNext()) {
            const QString percorso = giro.next();
            QFile file(percorso);
            if (!file.open(QIODevice::ReadOnly)) {
                Illeggibili.append(percorso);
                continue;
            }
            ++FileLetti;
            LeggiSorgente(QDir(cartella).relativeFilePath(percorso), file.readAll());
        }
    }

    // Text -> where it is written.
    QMap<QString, QList<TLuogo>> Testi;
    int FileLetti = 0;
    QStringList Illeggibili;

private:
    struct TElemento {
        enum class Tipo { Nome, Testo, Segno } tipo;
        QByteArray valore; // a name, a literal's bytes (escapes resolved), or one sign
        int riga = 0;
    };

    static bool InizioNome(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static bool ParteNome(char c) { return InizioNome(c) || (c >= '0' && c <= '9'); }

    // The bytes of a literal's body, its escapes resolved; `i` stands after the opening quote
    // and ends after the closing one.
    static QByteArray CorpoLetterale(const QByteArray& s, qsizetype& i, int& riga) {
        QByteArray corpo;
        while (i < s.size() && s[i] != '"') {
            char c = s[i++];
            if (c == '\n')
                ++riga;
            if (c != '\\' || i >= s.size()) {
                corpo += c;
                continue;
            }
            c = s[i++];
            switch (c) {
            case 'n':
                corpo += '\n';
                break;
            case 't':
                corpo += '\t';
                break;
            case 'r':
                corpo += '\r';
                break;
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7': {
                int valore = c - '0';
                for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k)
                    valore = valore * 8 + (s[i++] - '0');
                corpo += static_cast<char>(valore);
                break;
            }
            case 'x': {
                int valore = 0;
                while (i < s.size() && isxdigit(static_cast<unsigned char>(s[i])))
                    valore = valore * 16 + QByteArray(1, s[i++]).toInt(nullptr, 16);
                corpo += static_cast<char>(valore);
                break;
            }
            case '\n':
                ++riga;
                break; // a line continued
            default:
                corpo += c;
                break; // \" \\ \' \?
            }
        }
        ++i; // the closing quote
        return corpo;
    }

    static QList<TElemento> Elementi(const QByteArray& s) {
        QList<TElemento> elementi;
        int riga = 1;
        qsizetype i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == '\n') {
                ++riga;
                ++i;
            } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
                while (i < s.size() && s[i] != '\n')
                    ++i;
            } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
                i += 2;
                while (i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'))
                    riga += s[i++] == '\n';
                i += 2;
            } else if (c == '\'') { // a character literal, '"' among them
                ++i;
                while (i < s.size() && s[i] != '\'')
                    i += s[i] == '\\' ? 2 : 1;
                ++i;
            } else if (c == '"') {
                const int inizio = riga;
                ++i;
                elementi.append({TElemento::Tipo::Testo, CorpoLetterale(s, i, riga), inizio});
            } else if (InizioNome(c)) {
                const qsizetype da = i;
                while (i < s.size() && ParteNome(s[i]))
                    ++i;
                QByteArray nome = s.mid(da, i - da);
                // u8"...", u"...", L"..." are literals; R"(...)" raw literals too.
                if (i < s.size() && s[i] == '"' &&
                    (nome == "u8" || nome == "u" || nome == "U" || nome == "L"))
                    continue;
                if (i < s.size() && s[i] == '"' &&
                    (nome == "R" || nome == "u8R" || nome == "uR" || nome == "UR" ||
                     nome == "LR")) {
                    const qsizetype aperta = s.indexOf('(', i);
                    const QByteArray fine = ')' + s.mid(i + 1, aperta - i - 1) + '"';
                    const qsizetype chiusa = s.indexOf(fine, aperta);
                    elementi.append(
                        {TElemento::Tipo::Testo, s.mid(aperta + 1, chiusa - aperta - 1), riga});
                    riga += static_cast<int>(s.mid(i, chiusa - i).count('\n'));
                    i = chiusa + fine.size();
                    continue;
                }
                elementi.append({TElemento::Tipo::Nome, nome, riga});
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else {
                elementi.append({TElemento::Tipo::Segno, QByteArray(1, c), riga});
                ++i;
            }
        }
        return elementi;
    }

    void LeggiSorgente(const QString& file, const QByteArray& sorgente) {
        const QList<TElemento> e = Elementi(sorgente);
        for (qsizetype k = 0; k + 1 < e.size(); ++k) {
            if (e[k].tipo != TElemento::Tipo::Nome ||
                (e[k].valore != "Traduci" && e[k].valore != "DaTradurre") ||
                e[k + 1].tipo != TElemento::Tipo::Segno || e[k + 1].valore != "(")
                continue;
            int profondita = 0;
            for (qsizetype j = k + 1; j < e.size(); ++j) {
                if (e[j].tipo == TElemento::Tipo::Segno) {
                    if (e[j].valore == "(")
                        ++profondita;
                    else if (e[j].valore == ")" && --profondita == 0)
                        break;
                    continue;
                }
                if (e[j].tipo != TElemento::Tipo::Testo)
                    continue;
                QByteArray testo = e[j].valore;
                const int riga = e[j].riga;
                while (j + 1 < e.size() && e[j + 1].tipo == TElemento::Tipo::Testo)
                    testo += e[++j].valore;
                Testi[QString::fromUtf8(testo)].append({file, riga});
            }
        }
    }
};
