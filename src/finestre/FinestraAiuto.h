#pragma once

#include <QDialog>

class QAbstractButton;
class QTextBrowser;

// The program's help: the HTML pages shipped in the help folder beside the program, opened at
// the anchor of a topic number.
class TFinestraAiuto : public QDialog {
    Q_OBJECT
public:
    explicit TFinestraAiuto(int argomento, QWidget* parent = nullptr);

    // Shows the help at the topic, modally.
    static void Mostra(QWidget* parent, int argomento);

    QTextBrowser* Testo = nullptr;
};

// F1 anywhere in the window opens the help at the window's topic.
void AiutoConF1(QWidget* finestra, int argomento);
// The window's help button and F1 both open the help at the window's topic.
void CollegaAiuto(QWidget* finestra, QAbstractButton* pulsante, int argomento);

// The folder of the help pages in the program folder: the one the translation table names on
// its line for "help" (its language's pages), when that is a folder of the program with an
// index page; else "help", the Italian pages.
QString CartellaAiuto();
// The first page of the help.
QString FileAiuto();
