#pragma once
// The inline markup of the texts the laboratory keeps in the database (standard
// texts, issuer, customer): <b>, <i>, <u>, <br> and <font> with a size and a colour
// are honoured; anything else in angle brackets is plain text, never interpreted.
// Line breaks and runs of spaces become single spaces, as in a paragraph.
#include <QColor>
#include <QList>
#include <QString>

namespace termovix::certificado {

struct Trecho {
    QString texto;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    double tamanho = 0; // points asked for; 0 keeps the paragraph's size
    QColor cor; // invalid keeps the paragraph's colour
    bool quebra = false; // a line break instead of text
};

QList<Trecho> ler_marcacao(const QString& texto);

} // namespace termovix::certificado
