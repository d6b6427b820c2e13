#include "certificates/documento_certificado.h"

#include "certificates/marcacao_texto.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QThread>
#include <QUrl>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

namespace termovix::certificado {

namespace {

// Painter units per point: the writer runs at ten times the point grid.
constexpr double un = 10.0;
constexpr int resolucao = 720;
// The text layout measures lengths in 1/96 inch and scales them to the writer.
constexpr double dun = 96.0 / 72.0;
constexpr double pol = 72.0; // points per inch
constexpr double mm = 72.0 / 25.4;

// A4 as the writer's media box holds it, in whole points.
constexpr double pagina_largura = 595;
constexpr double pagina_altura = 842;
constexpr double margem_lateral = 0.5 * pol;
constexpr double margem_vertical = 1.0 * pol;
constexpr double quadro_largura = pagina_largura - 2 * margem_lateral;
constexpr double quadro_altura = pagina_altura - 2 * margem_vertical - 0.4 * pol;
constexpr double quadro_topo = pagina_altura - margem_vertical - quadro_altura;

// Header table: one row of five cells, the title over cells two to four.
constexpr double cabecalho_base = 94;
constexpr double cabecalho_altura = 60;
constexpr double cabecalho_logo = 100; // first cell
constexpr double cabecalho_ultima = 100; // last cell, under the page numbering

constexpr double grade_fina = 0.25;
constexpr double tamanho_texto = 9; // the body's paragraphs

struct Fontes {
    QString familia;
    QFont fonte(double pontos, bool negrito = false) const
    {
        QFont f(familia);
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        f.setKerning(true);
        f.setStyleStrategy(QFont::PreferOutline);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }
};

// ---- body ------------------------------------------------------------------------

// A picture as the text layout keeps it. On the interface thread the layout asks for
// a pixmap at every pass (and paints one), so a QImage would be converted each time:
// handed the pixmap itself, converted once per picture (a batch prints the same logo
// and signature), it only reads it. Elsewhere the layout works on the image.
QVariant recurso_imagem(const QImage& imagem)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return QVariant(imagem);
    struct Convertida {
        qint64 chave;
        QPixmap pixmap;
    };
    static QList<Convertida> convertidas; // the logo's and the signature's, the last ones
    for (const Convertida& c : std::as_const(convertidas))
        if (c.chave == imagem.cacheKey())
            return QVariant(c.pixmap);
    const QPixmap pixmap = QPixmap::fromImage(imagem);
    if (convertidas.size() >= 2)
        convertidas.removeFirst();
    convertidas.append({ imagem.cacheKey(), pixmap });
    return QVariant(pixmap);
}

// What the body is made of, in order, as far as its page breaks care: a heading
// stays on the page of what it heads, and the signature with what comes before it.
struct Grade;

struct Elemento {
    enum class Tipo { titulo, texto, tabela, grade };
    Tipo tipo;
    QTextBlock bloco; // titulo, texto
    QTextTable* tabela = nullptr; // tabela
    std::shared_ptr<Grade> grade = {}; // grade
};

// A table with a grid, its headings repeated on every page it runs over, painted
// directly: the body holds one empty block per row, as tall as the row, so that the
// text around it and the page breaks fall where they would around a table of the
// text layout, at a fraction of the cost. Lengths in the writer's units.
struct Grade {
    struct Celula {
        QString texto;
        double pontos = 10;
        bool negrito = false;
        std::shared_ptr<QTextLayout> linhas = {};
        double altura = 0;
    };
    QList<double> colunas; // left edge of each column's content, and its width
    QList<double> larguras;
    QList<double> linhas_verticais; // the grid's vertical lines, the box's included
    int cabecalho = 1;
    QList<QList<Celula>> linhas;
    QList<double> alturas; // content height of each row
    QList<QTextBlock> blocos;
    QList<bool> continua; // the row opens a page: the headings repeat above it
    // The grid was sent to the next page for its headings' sake; the space above it
    // as composed.
    bool quebra_propria = false;
    double margem_original = 0;

    // What a row adds above and below its content: the line above it (the box's
    // at the first row) and the cell's padding.
    static constexpr double borda_externa = 5.5;
    static constexpr double borda_interna = 3;
    static constexpr double margem_vertical = 15;
    static constexpr double margem_lateral = 20;
    double acima(int linha) const { return (linha == 0 ? borda_externa : borda_interna) + margem_vertical; }
    double abaixo(int linha) const
    {
        return margem_vertical + (linha == int(linhas.size()) - 1 ? borda_externa : 0);
    }
    double passo(int linha) const { return acima(linha) + alturas[linha] + abaixo(linha); }
    double altura_cabecalho() const
    {
        double h = 0;
        for (int k = 0; k < cabecalho; ++k)
            h += acima(k) + alturas[k] + margem_vertical;
        return h;
    }
};

class Corpo {
public:
    Corpo(QTextDocument& doc, const Fontes& fontes)
        : doc_(doc)
        , fontes_(fontes)
        , cursor_(&doc)
    {
        base_.setFont(fontes_.fonte(tamanho_texto));
        base_.setForeground(Qt::black);
    }

    void espaco(double polegadas) { pendente_ += polegadas * pol; }

    // A paragraph: bold label, then a database text with its inline markup.
    void paragrafo(const QString& rotulo, const QString& texto_banco)
    {
        if (rotulo.isEmpty() && ler_marcacao(texto_banco).isEmpty())
            return; // an empty text takes no room, as an empty paragraph
        novo_bloco(Qt::AlignLeft);
        elementos_.append({ Elemento::Tipo::texto, cursor_.block(), nullptr });
        if (!rotulo.isEmpty()) {
            QTextCharFormat f = base_;
            f.setFontWeight(QFont::Bold);
            cursor_.insertText(rotulo, f);
        }
        inserir_marcado(texto_banco);
    }

    // A line of plain text in bold (the labels standing alone): a heading.
    void rotulo(const QString& texto)
    {
        paragrafo(texto, QString());
        elementos_.last().tipo = Elemento::Tipo::titulo;
    }

    QTextTable* tabela(int linhas, int colunas, const QList<double>& larguras_pt, bool grade,
        Qt::Alignment alinhamento, int cabecalho)
    {
        QTextTableFormat f;
        f.setAlignment(alinhamento);
        f.setCellSpacing(0);
        f.setCellPadding(3 * dun);
        f.setBorderCollapse(true);
        f.setHeaderRowCount(cabecalho);
        if (grade) {
            f.setBorder(grade_fina * dun);
            f.setBorderBrush(Qt::black);
            f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        } else {
            // No grid, but a cell may still draw a line of its own.
            f.setBorder(0);
            f.setBorderBrush(Qt::black);
            f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        }
        QList<QTextLength> restricoes;
        double total = 0;
        for (double l : larguras_pt) {
            restricoes << QTextLength(QTextLength::FixedLength, l * dun);
            total += l;
        }
        f.setColumnWidthConstraints(restricoes);
        f.setWidth(QTextLength(QTextLength::FixedLength, total * dun));
        f.setTopMargin(pendente_ * dun);
        pendente_ = 0;
        ultima_tabela_ = nullptr;
        QTextTable* t = cursor_.insertTable(linhas, colunas, f);
        // The cursor continues in the block after the table.
        cursor_ = t->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        bloco_livre_ = true;
        ultima_tabela_ = t;
        elementos_.append({ Elemento::Tipo::tabela, {}, t });
        return t;
    }

    // A grid table of plain texts ("\n" breaks a line), centred on the frame, its
    // first `cabecalho` rows headings. Laid out here on the writer's measures.
    void grade(const QList<double>& larguras_pt, const QList<QList<Grade::Celula>>& linhas, int cabecalho,
        QPaintDevice* dispositivo)
    {
        auto g = std::make_shared<Grade>();
        g->cabecalho = cabecalho;
        g->linhas = linhas;
        double total = 0;
        QList<double> bordas { 0 };
        for (double l : larguras_pt) {
            total += l;
            // The text layout puts each column edge on a whole unit of the writer.
            bordas << std::round(total * un);
        }
        const double esquerda = (quadro_largura * un - (bordas.last() + 8)) / 2;
        for (double b : bordas)
            g->linhas_verticais << esquerda + 4 + b;
        for (qsizetype j = 0; j + 1 < bordas.size(); ++j) {
            g->colunas << esquerda + bordas[j] + 5.25 + Grade::margem_lateral;
            g->larguras << bordas[j + 1] - bordas[j] - 2.5 - 2 * Grade::margem_lateral;
        }
        QTextOption opcao(Qt::AlignHCenter);
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (QList<Grade::Celula>& linha : g->linhas) {
            double altura = 0;
            for (qsizetype j = 0; j < linha.size() && j < g->larguras.size(); ++j) {
                Grade::Celula& c = linha[j];
                QString texto = c.texto;
                texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
                c.linhas
                    = std::make_shared<QTextLayout>(texto, fontes_.fonte(c.pontos, c.negrito), dispositivo);
                c.linhas->setTextOption(opcao);
                c.linhas->beginLayout();
                double y = 0;
                for (QTextLine l = c.linhas->createLine(); l.isValid(); l = c.linhas->createLine()) {
                    l.setLeadingIncluded(true);
                    l.setLineWidth(g->larguras[j]);
                    l.setPosition(QPointF(0, y));
                    y += l.height();
                }
                c.linhas->endLayout();
                c.altura = y;
                altura = std::max(altura, y);
            }
            g->alturas << altura;
        }
        g->continua = QList<bool>(g->linhas.size(), false);
        for (int k = 0; k < g->linhas.size(); ++k) {
            QTextBlockFormat bf;
            bf.setLineHeight(g->passo(k) * 96.0 / resolucao, QTextBlockFormat::FixedHeight);
            if (k == 0) {
                bf.setTopMargin(pendente_ * dun);
                g->margem_original = pendente_ * dun;
            }
            pendente_ = 0;
            novo_bloco_vazio(bf);
            g->blocos << cursor_.block();
        }
        // What follows starts in a block of its own, as after a table.
        novo_bloco_vazio(QTextBlockFormat());
        bloco_livre_ = true;
        cursor_.setCharFormat(base_);
        elementos_.append({ Elemento::Tipo::grade, {}, nullptr, g });
    }

    // Plain text into a cell ("\n" breaks a line); database texts are not markup here.
    void celula(QTextTable* t, int linha, int coluna, const QString& texto, double pontos, bool negrito,
        Qt::Alignment alinhamento = Qt::AlignHCenter)
    {
        QTextTableCell c = t->cellAt(linha, coluna);
        QTextTableCellFormat cf = c.format().toTableCellFormat();
        cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        const QTextTableFormat tf = t->format();
        if (tf.border() > 0) {
            // Collapsed borders are drawn per cell: each cell carries the grid line.
            cf.setBorder(tf.border());
            cf.setBorderBrush(tf.borderBrush());
            cf.setBorderStyle(tf.borderStyle());
        }
        cf.setTopPadding(1.5 * dun);
        cf.setBottomPadding(1.5 * dun);
        cf.setLeftPadding(2 * dun);
        cf.setRightPadding(2 * dun);
        c.setFormat(cf);
        QTextCursor cc = c.firstCursorPosition();
        QTextBlockFormat bf;
        bf.setAlignment(alinhamento);
        cc.setBlockFormat(bf);
        QTextCharFormat f = base_;
        f.setFont(fontes_.fonte(pontos, negrito));
        QString t_linhas = texto;
        t_linhas.replace(QLatin1Char('\n'), QChar::LineSeparator);
        cc.insertText(t_linhas, f);
    }

    void imagem(QTextCursor& c, const QString& nome, const Imagem& img)
    {
        doc_.addResource(QTextDocument::ImageResource, QUrl(nome), recurso_imagem(img.imagem));
        QTextImageFormat f;
        f.setName(nome);
        f.setWidth(img.tamanho.width() * dun);
        f.setHeight(img.tamanho.height() * dun);
        c.insertImage(f);
    }

    QTextCharFormat formato(double pontos, bool negrito) const
    {
        QTextCharFormat f = base_;
        f.setFont(fontes_.fonte(pontos, negrito));
        return f;
    }

    QTextCursor& cursor() { return cursor_; }
    const QList<Elemento>& elementos() const { return elementos_; }

private:
    void novo_bloco_vazio(const QTextBlockFormat& bf)
    {
        if (bloco_livre_) {
            cursor_.setBlockFormat(bf);
            bloco_livre_ = false;
            ultima_tabela_ = nullptr;
        } else {
            cursor_.insertBlock(bf, base_);
        }
    }

    void novo_bloco(Qt::Alignment alinhamento)
    {
        QTextBlockFormat bf;
        bf.setAlignment(alinhamento);
        if (bloco_livre_ && ultima_tabela_) {
            // The layout ignores the top margin of the block that follows a table:
            // the space goes under the table instead.
            QTextTableFormat tf = ultima_tabela_->format();
            tf.setBottomMargin(tf.bottomMargin() + pendente_ * dun);
            ultima_tabela_->setFormat(tf);
        } else {
            bf.setTopMargin(pendente_ * dun);
        }
        pendente_ = 0;
        ultima_tabela_ = nullptr;
        if (bloco_livre_) {
            cursor_.setBlockFormat(bf);
            bloco_livre_ = false;
        } else {
            cursor_.insertBlock(bf, base_);
        }
        cursor_.setCharFormat(base_);
    }

    void inserir_marcado(const QString& texto)
    {
        for (const Trecho& tr : ler_marcacao(texto)) {
            if (tr.quebra) {
                cursor_.insertText(QString(QChar::LineSeparator), base_);
                continue;
            }
            QTextCharFormat f = base_;
            // A size may make a run smaller than its line, never larger: a name typed
            // as <font size="99"> must not take the page.
            const double tamanho = tr.tamanho > 0 ? std::min(tr.tamanho, tamanho_texto) : tamanho_texto;
            QFont fonte = fontes_.fonte(tamanho, tr.negrito);
            fonte.setItalic(tr.italico);
            fonte.setUnderline(tr.sublinhado);
            f.setFont(fonte);
            if (tr.cor.isValid())
                f.setForeground(tr.cor);
            cursor_.insertText(tr.texto, f);
        }
    }

    QTextDocument& doc_;
    const Fontes& fontes_;
    QTextCursor cursor_;
    QTextCharFormat base_;
    double pendente_ = 0;
    bool bloco_livre_ = true; // the current block is still unused
    QTextTable* ultima_tabela_ = nullptr; // the table the current block follows
    QList<Elemento> elementos_;
};

QString sem_pontos(QString texto)
{
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

void tabela_resultados(Corpo& corpo, const ConteudoCertificado& c, QPaintDevice* dispositivo)
{
    const int colunas = int(c.cabecalhos.size());
    QList<double> larguras;
    if (colunas == 6)
        larguras = { 1.0 * pol, 0.9 * pol, 0.9 * pol, 0.9 * pol, 0.9 * pol, 1.0 * pol };
    else
        for (int i = 0; i < colunas; ++i)
            larguras << 1.1 * pol;
    // Every cell of the results table, headings included, is in 10 pt.
    QList<QList<Grade::Celula>> linhas;
    QList<Grade::Celula> cabecalhos;
    for (int j = 0; j < colunas; ++j)
        cabecalhos.append({ c.cabecalhos[j], 10, true });
    linhas << cabecalhos;
    for (const QStringList& l : c.linhas) {
        QList<Grade::Celula> linha;
        for (int j = 0; j < colunas; ++j)
            linha.append({ l.value(j), 10, false });
        linhas << linha;
    }
    corpo.grade(larguras, linhas, 1, dispositivo);
}

void tabela_pronta(Corpo& corpo, const ConteudoPronto& pronto)
{
    for (const BlocoPronto& b : pronto) {
        switch (b.tipo) {
        case BlocoPronto::Tipo::espaco:
            corpo.espaco(b.polegadas);
            break;
        case BlocoPronto::Tipo::texto:
            // Built by the program, not typed: printed as it is, never as markup.
            corpo.rotulo(b.texto);
            break;
        case BlocoPronto::Tipo::tabela: {
            const TabelaPronta& tp = b.tabela;
            if (tp.linhas <= 0 || tp.colunas <= 0)
                break;
            QList<double> larguras;
            for (int j = 0; j < tp.colunas; ++j)
                larguras << (j < tp.larguras.size() ? tp.larguras[j] * pol : quadro_largura / tp.colunas);
            QTextTable* t = corpo.tabela(tp.linhas, tp.colunas, larguras, tp.grade, Qt::AlignHCenter, 0);
            for (const CelulaPronta& cel : tp.celulas) {
                if (cel.linha < 0 || cel.coluna < 0 || cel.linha >= tp.linhas || cel.coluna >= tp.colunas)
                    continue;
                if (cel.linhas > 1 || cel.colunas > 1)
                    t->mergeCells(cel.linha, cel.coluna, std::min(cel.linhas, tp.linhas - cel.linha),
                        std::min(cel.colunas, tp.colunas - cel.coluna));
                corpo.celula(t, cel.linha, cel.coluna, cel.texto, tp.tamanho_fonte, cel.negrito,
                    tp.centralizar ? Qt::AlignHCenter : Qt::AlignLeft);
            }
            break;
        }
        }
    }
}

void tabela_rastreabilidade(Corpo& corpo, const QStringList& cabecalhos,
    const QList<LinhaRastreabilidade>& linhas, QPaintDevice* dispositivo)
{
    QList<QList<Grade::Celula>> celulas;
    QList<Grade::Celula> titulos;
    for (const QString& t : cabecalhos)
        titulos.append({ t, 9, true });
    celulas << titulos;
    for (const LinhaRastreabilidade& l : linhas) {
        QList<Grade::Celula> linha;
        for (const QString& v :
            { l.identificacao, l.tipo_modelo, l.validade, l.certificado, l.rastreabilidade })
            linha.append({ v, 9, false });
        celulas << linha;
    }
    corpo.grade(QList<double>(5, 1.32 * pol), celulas, 1, dispositivo);
}

QTextTable* bloco_assinatura(Corpo& corpo, const ConteudoCertificado& c)
{
    // 2.8 in wide; a signature wider than that widens the block, line included,
    // rather than run past its line.
    const double largura = std::max(2.8 * pol, c.assinatura.tamanho.width());
    QTextTable* t = corpo.tabela(2, 1, { largura }, false, Qt::AlignLeft, 0);

    QTextTableCell foto = t->cellAt(0, 0);
    QTextTableCellFormat ff = foto.format().toTableCellFormat();
    ff.setPadding(0);
    ff.setVerticalAlignment(QTextCharFormat::AlignBottom);
    foto.setFormat(ff);
    QTextCursor cf = foto.firstCursorPosition();
    if (!c.assinatura.vazia())
        corpo.imagem(cf, QStringLiteral("termovix://assinatura.png"), c.assinatura);

    QTextTableCell texto = t->cellAt(1, 0);
    QTextTableCellFormat tf = texto.format().toTableCellFormat();
    tf.setTopBorder(1 * dun);
    tf.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setTopBorderBrush(Qt::black);
    tf.setLeftPadding(0);
    tf.setTopPadding(3 * dun);
    texto.setFormat(tf);
    QTextCursor ct = texto.firstCursorPosition();
    QTextBlockFormat bf;
    bf.setAlignment(Qt::AlignLeft);
    ct.setBlockFormat(bf);
    const QString quebra(QChar::LineSeparator);
    ct.insertText(c.responsavel, corpo.formato(10, true));
    ct.insertText(quebra + c.cargo + quebra + QStringLiteral("Data de Calibração: ") + c.data + quebra
            + QStringLiteral("Data de Emissão: ") + c.data,
        corpo.formato(10, false));
    return t;
}

// The body's elements in order, the signature block last.
QList<Elemento> montar_corpo(
    QTextDocument& doc, const Fontes& fontes, const ConteudoCertificado& c, QPaintDevice* dispositivo)
{
    Corpo corpo(doc, fontes);
    corpo.paragrafo(QStringLiteral("CLIENTE: "), c.cliente_nome);
    corpo.paragrafo(QStringLiteral("ENDEREÇO: "), c.cliente_endereco);
    corpo.espaco(0.1);
    corpo.paragrafo(QStringLiteral("OBJETO DA CALIBRAÇÃO: "), c.objeto);
    corpo.paragrafo(QStringLiteral("NÚMERO DE SÉRIE: "), c.n_serie);
    corpo.paragrafo(QStringLiteral("IDENTIFICAÇÃO DO CLIENTE: "), c.identificacao);
    corpo.paragrafo(QStringLiteral("FABRICANTE: "), c.fabricante);
    const QString& codigo = c.codigo_procedimento;
    if (codigo == QStringLiteral("TP_01") || codigo == QStringLiteral("TR_01")) {
        corpo.paragrafo(QStringLiteral("TIPO DE SENSOR: "), c.elemento_sensor);
        if (codigo == QStringLiteral("TR_01"))
            corpo.paragrafo(QStringLiteral("QUANTIDADE DE FIOS DA LIGAÇÃO: "), c.ligacao);
        corpo.paragrafo(QStringLiteral("COMPRIMENTO: "), c.comprimento);
        corpo.paragrafo(QStringLiteral("DIÂMETRO: "), c.diametro);
    }
    const QString faixa = sem_pontos(
        c.faixa_inferior + QStringLiteral(" a ") + c.faixa_superior + QLatin1Char(' ') + c.unidade);
    if (codigo == QStringLiteral("PRESS_01") || codigo == QStringLiteral("PRESS_02"))
        corpo.paragrafo(QStringLiteral("FAIXA DO MANÔMETRO: "), faixa);
    else if (codigo == QStringLiteral("PRESS_03"))
        corpo.paragrafo(QStringLiteral("FAIXA DO TRANSMISSOR: "), faixa);
    corpo.espaco(0.1);
    if (!c.texto_procedimento.trimmed().isEmpty()) {
        corpo.rotulo(QStringLiteral("PROCEDIMENTO DE CALIBRAÇÃO:"));
        corpo.paragrafo(QString(), c.texto_procedimento);
        corpo.espaco(0.1);
    }
    corpo.rotulo(QStringLiteral("RESULTADOS DA CALIBRAÇÃO:"));
    corpo.paragrafo(QString(), c.texto_resultados1);
    corpo.espaco(0.1);
    if (c.tabela_pronta)
        tabela_pronta(corpo, *c.tabela_pronta);
    else
        tabela_resultados(corpo, c, dispositivo);
    corpo.espaco(0.1);
    corpo.paragrafo(QString(), c.texto_resultados2);
    corpo.espaco(0.1);
    corpo.paragrafo(QString(), c.texto_incerteza);
    corpo.espaco(0.1);
    corpo.rotulo(QStringLiteral("NOTAS:"));
    corpo.paragrafo(QString(), c.texto_notas);
    corpo.espaco(0.1);
    corpo.rotulo(QStringLiteral("RASTREABILIDADE DOS PADRÕES UTILIZADOS:"));
    corpo.rotulo(QStringLiteral("1. Padrões:"));
    tabela_rastreabilidade(corpo,
        { QStringLiteral("Identificação"), QStringLiteral("Tipo/Modelo"), QStringLiteral("Validade"),
            QStringLiteral("Certificado"), QStringLiteral("Rastreabilidade") },
        c.padroes, dispositivo);
    if (!c.modulos.isEmpty()) {
        corpo.espaco(0.1);
        corpo.rotulo(QStringLiteral("2. Módulos utilizados:"));
        tabela_rastreabilidade(corpo,
            { QStringLiteral("Identificação"), QStringLiteral("Entrada"), QStringLiteral("Validade"),
                QStringLiteral("Certificado"), QStringLiteral("Rastreabilidade") },
            c.modulos, dispositivo);
    }
    corpo.espaco(0.6);
    bloco_assinatura(corpo, c);
    // The block after the last table must not add a blank line that could spill
    // over to a page of its own.
    QTextBlockFormat fim;
    fim.setLineHeight(0, QTextBlockFormat::FixedHeight);
    corpo.cursor().setBlockFormat(fim);
    QTextCharFormat minusculo;
    minusculo.setFontPointSize(1);
    corpo.cursor().setBlockCharFormat(minusculo);
    return corpo.elementos();
}

// ---- page breaks -------------------------------------------------------------------

class Paginas {
public:
    explicit Paginas(QTextDocument& doc)
        : doc_(doc)
        , altura_(doc.pageSize().height())
    {
    }

    int de(double y) const { return int(std::floor(y / altura_)); }

    // The page of the element's first line; for a table, of its first row after the
    // headings that repeat (those alone are no start of it).
    int inicio(const Elemento& e) const
    {
        if (e.tipo == Elemento::Tipo::grade)
            return de(topo_do_texto(*e.grade, std::min(e.grade->cabecalho, int(e.grade->blocos.size()) - 1)));
        if (e.tipo != Elemento::Tipo::tabela)
            return de(doc_.documentLayout()->blockBoundingRect(e.bloco).top());
        const int linha = std::min(e.tabela->format().headerRowCount(), e.tabela->rows() - 1);
        return de(topo_da_linha(e.tabela, linha));
    }

    // The page of the element's last line.
    int fim(const Elemento& e) const
    {
        if (e.tipo == Elemento::Tipo::grade)
            return de(topo_do_texto(*e.grade, int(e.grade->blocos.size()) - 1));
        if (e.tipo != Elemento::Tipo::tabela)
            return de(doc_.documentLayout()->blockBoundingRect(e.bloco).bottom() - 1);
        return de(topo_da_linha(e.tabela, e.tabela->rows() - 1));
    }

    // Whether the table runs over a page break.
    bool partida(QTextTable* t) const
    {
        return de(topo_da_linha(t, 0)) != de(fundo_da_linha(t, t->rows() - 1));
    }

    // Sends the element to the top of the next page, without the space above it.
    void quebrar_antes(const Elemento& e)
    {
        if (e.tipo == Elemento::Tipo::tabela) {
            QTextTableFormat f = e.tabela->format();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            f.setTopMargin(0);
            e.tabela->setFormat(f);
        } else {
            const QTextBlock b = e.tipo == Elemento::Tipo::grade ? e.grade->blocos.first() : e.bloco;
            QTextBlockFormat f = b.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            f.setTopMargin(0);
            QTextCursor(b).setBlockFormat(f);
        }
        doc_.pageCount(); // lays the rest out again before it is read
    }

    // Whether a grid's row runs over the foot of its page.
    bool partida(const Grade& g, int linha) const
    {
        const double topo = doc_.documentLayout()->blockBoundingRect(g.blocos[linha]).top();
        return de(topo) != de(topo + g.passo(linha) - 1);
    }

    // Where the text of a grid's row starts.
    double topo_do_texto(const Grade& g, int linha) const
    {
        return doc_.documentLayout()->blockBoundingRect(g.blocos[linha]).top() + g.acima(linha);
    }

    // The headings of a grid repeat over each row that opens a page; and the
    // headings never stand alone at the foot of a page: the grid starts on the next.
    void repetir_cabecalhos(const QList<Elemento>& elementos)
    {
        for (const Elemento& e : elementos) {
            if (e.tipo != Elemento::Tipo::grade)
                continue;
            Grade& g = *e.grade;
            if (g.quebra_propria) {
                // Laid out again from the start: what moved above may have moved it.
                QTextBlockFormat f = g.blocos.first().blockFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                f.setTopMargin(g.margem_original);
                QTextCursor(g.blocos.first()).setBlockFormat(f);
                g.quebra_propria = false;
            }
            for (int k = g.cabecalho; k < g.blocos.size(); ++k)
                if (g.continua[k]) {
                    g.continua[k] = false;
                    margem_acima(g.blocos[k], 0);
                }
            doc_.pageCount();
            if (g.cabecalho < g.blocos.size()
                && (de(topo_do_texto(g, g.cabecalho)) != de(topo_do_texto(g, 0)) || partida(g, 0)
                    || partida(g, g.cabecalho))) {
                quebrar_antes(e);
                g.quebra_propria = true;
            }
            for (int k = g.cabecalho + 1; k < g.blocos.size(); ++k) {
                // The text layout would let a row run over the foot of the page: it
                // goes to the next one, under the headings.
                const double topo = doc_.documentLayout()->blockBoundingRect(g.blocos[k]).top();
                double margem = 0;
                if (partida(g, k))
                    margem = (de(topo) + 1) * altura_ - topo + g.altura_cabecalho();
                else if (de(topo_do_texto(g, k)) != de(topo_do_texto(g, k - 1)))
                    margem = g.altura_cabecalho();
                else
                    continue;
                g.continua[k] = true;
                margem_acima(g.blocos[k], margem);
                doc_.pageCount();
            }
        }
    }

private:
    static void margem_acima(const QTextBlock& b, double unidades)
    {
        QTextBlockFormat f = b.blockFormat();
        f.setTopMargin(unidades * 96.0 / resolucao);
        QTextCursor(b).setBlockFormat(f);
    }

    double topo_da_linha(QTextTable* t, int linha) const
    {
        double topo = std::numeric_limits<double>::max();
        for (int j = 0; j < t->columns(); ++j)
            topo = std::min(topo,
                doc_.documentLayout()
                    ->blockBoundingRect(t->cellAt(linha, j).firstCursorPosition().block())
                    .top());
        return topo;
    }
    double fundo_da_linha(QTextTable* t, int linha) const
    {
        double fundo = 0;
        for (int j = 0; j < t->columns(); ++j)
            fundo = std::max(fundo,
                doc_.documentLayout()
                    ->blockBoundingRect(t->cellAt(linha, j).lastCursorPosition().block())
                    .bottom());
        return fundo - 1;
    }

    QTextDocument& doc_;
    double altura_;
};

// The first of the headings that stand right before element i (i itself when none).
qsizetype inicio_com_titulos(const QList<Elemento>& elementos, qsizetype i)
{
    while (i > 0 && elementos[i - 1].tipo == Elemento::Tipo::titulo)
        --i;
    return i;
}

// A heading never stands alone at the foot of a page with what it heads on the next:
// it goes over with it, and so do the headings right above it ("RASTREABILIDADE DOS
// PADRÕES UTILIZADOS:" with "1. Padrões:" and the table).
void titulos_com_o_que_encabecam(QTextDocument& doc, const QList<Elemento>& elementos)
{
    Paginas paginas(doc);
    paginas.repetir_cabecalhos(elementos);
    for (qsizetype i = 0; i < elementos.size(); ++i) {
        if (elementos[i].tipo != Elemento::Tipo::titulo)
            continue;
        qsizetype seguinte = i;
        while (seguinte < elementos.size() && elementos[seguinte].tipo == Elemento::Tipo::titulo)
            ++seguinte;
        if (seguinte == elementos.size())
            break;
        const qsizetype primeiro = inicio_com_titulos(elementos, seguinte);
        if (paginas.inicio(elementos[seguinte]) > paginas.fim(elementos[seguinte - 1])) {
            paginas.quebrar_antes(elementos[primeiro]);
            paginas.repetir_cabecalhos(elementos);
        }
        i = seguinte - 1;
    }
}

// The signature block (the last element) is kept on one page, and never on a page of
// its own: when it would start a page, the last table before it (with its headings)
// goes over with it, unless the two do not fit on one page together.
void assinatura_com_as_ultimas_linhas(QTextDocument& doc, const QList<Elemento>& elementos)
{
    Paginas paginas(doc);
    const Elemento& assinatura = elementos.last();
    if (paginas.partida(assinatura.tabela))
        paginas.quebrar_antes(assinatura);
    const qsizetype anterior = elementos.size() - 2;
    if (anterior < 0 || paginas.inicio(assinatura) == paginas.fim(elementos[anterior]))
        return;
    const Elemento& levado = elementos[inicio_com_titulos(elementos, anterior)];
    const QTextTableFormat antes_assinatura = assinatura.tabela->format();
    const QTextFormat antes_levado = levado.tipo == Elemento::Tipo::tabela
        ? QTextFormat(levado.tabela->format())
        : QTextFormat(levado.bloco.blockFormat());
    QTextTableFormat junta = antes_assinatura;
    junta.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    assinatura.tabela->setFormat(junta);
    paginas.quebrar_antes(levado);
    paginas.repetir_cabecalhos(elementos);
    if (paginas.partida(assinatura.tabela)
        || paginas.inicio(assinatura) != paginas.fim(elementos[anterior])) {
        // Too long to go together: as it was, the block alone but whole.
        if (levado.tipo == Elemento::Tipo::tabela)
            levado.tabela->setFormat(antes_levado.toTableFormat());
        else
            QTextCursor(levado.bloco).setBlockFormat(antes_levado.toBlockFormat());
        assinatura.tabela->setFormat(antes_assinatura);
        doc.pageCount();
        paginas.repetir_cabecalhos(elementos);
    }
}

// Every page paints, besides its own lines, the line before the first one of each
// paragraph it shows: hidden under the page's clip but still in the text layer, the
// last line of a paragraph's first page would be read a second time at the head of
// the next page, into its header. A paragraph of the body that runs over a page break
// is split there into two, so that each page's paragraphs start on the page.
void partir_paragrafos_nas_quebras(QTextDocument& doc)
{
    const double altura = doc.pageSize().height();
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (QTextCursor(b).currentTable())
            continue;
        const QTextLayout* linhas = b.layout();
        const double topo = layout->blockBoundingRect(b).top();
        for (int k = 1; k < linhas->lineCount(); ++k) {
            const auto pagina
                = [&](int n) { return int(std::floor((topo + linhas->lineAt(n).y()) / altura)); };
            if (pagina(k) == pagina(k - 1))
                continue;
            QTextCursor cursor(&doc);
            cursor.setPosition(b.position() + linhas->lineAt(k).textStart());
            QTextBlockFormat continuacao = b.blockFormat();
            continuacao.setTopMargin(0);
            cursor.insertBlock(continuacao, cursor.charFormat());
            doc.pageCount(); // lays the rest out again before it is read
            break;
        }
    }
}

// ---- page furniture ----------------------------------------------------------------

void linha(QPainter& p, double x1, double y1, double x2, double y2, double espessura);

// The rows of the grids that fall on the page (in the body's coordinates), with the
// headings again over a row that opens it.
void pintar_grades(QPainter& p, QTextDocument& doc, const QList<Elemento>& elementos, int pagina)
{
    const double altura_pagina = doc.pageSize().height();
    p.setPen(Qt::black);
    for (const Elemento& e : elementos) {
        if (e.tipo != Elemento::Tipo::grade)
            continue;
        const Grade& g = *e.grade;
        const auto pintar_linha = [&](int k, double topo) {
            const double texto = topo + g.acima(k);
            for (qsizetype j = 0; j < g.linhas[k].size() && j < g.colunas.size(); ++j) {
                const Grade::Celula& c = g.linhas[k][j];
                c.linhas->draw(&p, QPointF(g.colunas[j], texto + (g.alturas[k] - c.altura) / 2));
            }
            const double cima
                = texto - Grade::margem_vertical - (k == 0 ? Grade::borda_externa : Grade::borda_interna) / 2;
            const double baixo = texto + g.alturas[k] + Grade::margem_vertical
                + (k == g.linhas.size() - 1 ? Grade::borda_externa : Grade::borda_interna) / 2;
            const double esquerda = g.linhas_verticais.first();
            const double direita = g.linhas_verticais.last();
            linha(p, esquerda / un, cima / un, direita / un, cima / un, grade_fina);
            linha(p, esquerda / un, baixo / un, direita / un, baixo / un, grade_fina);
            for (double x : g.linhas_verticais)
                linha(p, x / un, cima / un, x / un, baixo / un, grade_fina);
        };
        for (int k = 0; k < g.blocos.size(); ++k) {
            const double topo = doc.documentLayout()->blockBoundingRect(g.blocos[k]).top();
            if (int(std::floor((topo + g.acima(k)) / altura_pagina)) != pagina)
                continue;
            if (g.continua[k]) {
                double y = topo - g.altura_cabecalho();
                for (int h = 0; h < g.cabecalho; ++h) {
                    pintar_linha(h, y);
                    y += g.acima(h) + g.alturas[h] + Grade::margem_vertical;
                }
            }
            pintar_linha(k, topo);
        }
    }
}

void texto_em(QPainter& p, const QFont& f, double x, double base, const QString& texto)
{
    p.setFont(f);
    p.drawText(QPointF(x * un, base * un), texto);
}

double largura_texto(QPainter& p, const QFont& f, const QString& texto)
{
    return QFontMetricsF(f, p.device()).horizontalAdvance(texto) / un;
}

void centralizado(QPainter& p, const QFont& f, double base, const QString& texto)
{
    texto_em(p, f, (pagina_largura - largura_texto(p, f, texto)) / 2, base, texto);
}

void linha(QPainter& p, double x1, double y1, double x2, double y2, double espessura)
{
    p.setPen(QPen(Qt::black, espessura * un, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x1 * un, y1 * un), QPointF(x2 * un, y2 * un));
}

void cabecalho(QPainter& p, const Fontes& fontes, const ConteudoCertificado& c)
{
    const double topo = cabecalho_base - cabecalho_altura;
    if (!c.logo.vazia()) {
        const QSizeF t = c.logo.tamanho;
        const QRectF alvo((margem_lateral + (cabecalho_logo - t.width()) / 2) * un,
            (topo + (cabecalho_altura - t.height()) / 2) * un, t.width() * un, t.height() * un);
        p.drawImage(alvo, c.logo.imagem);
    }
    const QFont titulo = fontes.fonte(22, true);
    const QFont numero = fontes.fonte(14, true);
    const QFontMetricsF mt(titulo, p.device());
    const QFontMetricsF mn(numero, p.device());
    const double altura = (mt.height() + mn.height()) / un;
    const double y = topo + (cabecalho_altura - altura) / 2;
    const double x = margem_lateral + cabecalho_logo + 6;
    p.setPen(Qt::black);
    texto_em(p, titulo, x, y + mt.ascent() / un, QStringLiteral("Certificado de Calibração"));
    texto_em(p, numero, x, y + (mt.height() + mn.ascent()) / un, QStringLiteral("N° ") + c.numero);
    linha(p, margem_lateral, cabecalho_base, pagina_largura - margem_lateral, cabecalho_base, 1);
}

void rodape(QPainter& p, const Fontes& fontes, const ConteudoCertificado& c)
{
    p.setPen(Qt::black);
    linha(p, margem_lateral, pagina_altura - 74, pagina_largura - margem_lateral, pagina_altura - 74, 0.5);
    const QFont normal = fontes.fonte(9);
    centralizado(p, fontes.fonte(14, true), pagina_altura - 60, c.emissor_nome);
    centralizado(p, normal, pagina_altura - 48, c.emissor_endereco);
    centralizado(p, normal, pagina_altura - 39, c.emissor_informacao1);
    centralizado(p, normal, pagina_altura - 30, c.emissor_informacao2);
}

void numeracao(QPainter& p, const Fontes& fontes, int pagina, int total)
{
    const QFont f = fontes.fonte(9);
    const QString texto = QStringLiteral("Página %1 de %2").arg(pagina).arg(total);
    p.setPen(Qt::black);
    texto_em(p, f, 186 * mm - largura_texto(p, f, texto), pagina_altura - 265 * mm, texto);
}

// ---- archival metadata --------------------------------------------------------------

// A database text as plain words: its markup read, its tags gone.
QString texto_simples(const QString& marcado)
{
    QString t;
    for (const Trecho& tr : ler_marcacao(marcado))
        t += tr.quebra ? QStringLiteral(" ") : tr.texto;
    return t.simplified();
}

QString xml(const QString& texto)
{
    return texto.toHtmlEscaped();
}

// The writer stamps the file's creation date when it starts, and an archival file must
// carry the same instant in its metadata: the metadata goes in with this stand-in of
// the same length, which the date the writer stamped then replaces in place.
const QByteArray data_provisoria("0000-00-00T00:00:00Z");

QByteArray metadados_xmp(const ConteudoCertificado& c)
{
    const QString titulo = QStringLiteral("Certificado de Calibração N° ") + c.numero;
    const QDate data = QDate::fromString(c.data, QStringLiteral("dd/MM/yyyy"));
    const QString emissor = xml(c.emissor_nome);
    const QString data_iso = data.isValid() ? data.toString(Qt::ISODate) : QString();
    const QString produtor = xml(QStringLiteral("Qt ") + QLatin1String(qVersion()));
    const QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:identifier>%2</dc:identifier>\n"
        "<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>\n"
        "<dc:publisher><rdf:Bag><rdf:li>%3</rdf:li></rdf:Bag></dc:publisher>\n"
        "<dc:date><rdf:Seq><rdf:li>%4</rdf:li></rdf:Seq></dc:date>\n"
        "</rdf:Description>\n"
        "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
        "xmp:CreatorTool=\"Termovix CMS\" xmp:CreateDate=\"%6\" xmp:ModifyDate=\"%6\"/>\n"
        "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" pdf:Producer=\"%7\"/>\n"
        "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" "
        "pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>\n"
        // The certificate's own fields, declared as an archival file must declare a
        // schema of its own.
        "<rdf:Description rdf:about=\"\" xmlns:termovix=\"http://termovix.com.br/ns/certificado/1.0/\" "
        "termovix:numero=\"%2\" termovix:emissor=\"%3\" termovix:cliente=\"%5\" termovix:data=\"%4\"/>\n"
        "<rdf:Description rdf:about=\"\" xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\" "
        "xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\" "
        "xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
        "<pdfaExtension:schemas><rdf:Bag><rdf:li rdf:parseType=\"Resource\">\n"
        "<pdfaSchema:schema>Certificado de calibração Termovix</pdfaSchema:schema>\n"
        "<pdfaSchema:namespaceURI>http://termovix.com.br/ns/certificado/1.0/</pdfaSchema:namespaceURI>\n"
        "<pdfaSchema:prefix>termovix</pdfaSchema:prefix>\n"
        "<pdfaSchema:property><rdf:Seq>\n"
        "%8"
        "</rdf:Seq></pdfaSchema:property>\n"
        "</rdf:li></rdf:Bag></pdfaExtension:schemas>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>");
    QString propriedades;
    for (const auto& [nome, tipo, descricao] : { std::tuple { "numero", "Text", "Número do certificado" },
             std::tuple { "emissor", "Text", "Laboratório emissor" },
             std::tuple { "cliente", "Text", "Cliente" },
             std::tuple { "data", "Date", "Data de calibração e de emissão" } })
        propriedades
            += QStringLiteral("<rdf:li rdf:parseType=\"Resource\"><pdfaProperty:name>%1</pdfaProperty:name>"
                              "<pdfaProperty:valueType>%2</pdfaProperty:valueType>"
                              "<pdfaProperty:category>external</pdfaProperty:category>"
                              "<pdfaProperty:description>%3</pdfaProperty:description></rdf:li>\n")
                   .arg(QLatin1String(nome), QLatin1String(tipo), QString::fromUtf8(descricao));
    return xmp
        .arg(xml(titulo), xml(c.numero), emissor, data_iso, xml(texto_simples(c.cliente_nome)),
            QString::fromLatin1(data_provisoria), produtor, propriedades)
        .toUtf8();
}

// Puts the writer's creation date ("/CreationDate (D:YYYYMMDDHHmmSSZ)" or with an
// offset "+HH'mm'") into the metadata's stand-ins, byte for byte so that no offset of
// the file moves.
void datar_metadados(QByteArray& pdf)
{
    static const QRegularExpression criacao(QStringLiteral(
        "/CreationDate \\(D:(\\d{4})(\\d{2})(\\d{2})(\\d{2})(\\d{2})(\\d{2})(Z|[+-]\\d{2}'\\d{2}')"));
    const QRegularExpressionMatch m = criacao.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return;
    QString fuso = m.captured(7);
    if (fuso != QStringLiteral("Z"))
        fuso = fuso.left(3) + QLatin1Char(':') + fuso.mid(4, 2);
    const QByteArray data = QStringLiteral("%1-%2-%3T%4:%5:%6%7")
                                .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4),
                                    m.captured(5), m.captured(6), fuso)
                                .toLatin1();
    if (data.size() != data_provisoria.size())
        return;
    for (qsizetype i = pdf.indexOf(data_provisoria); i >= 0; i = pdf.indexOf(data_provisoria, i))
        pdf.replace(i, data.size(), data);
}

} // namespace

QByteArray gerar_pdf(const ConteudoCertificado& c, const QString& familia, int* paginas)
{
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&saida);
    escritor.setResolution(resolucao);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // Archival form: every font embedded, the colours declared, and the metadata a
    // document system reads (title, number, issuer, customer, date).
    escritor.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    escritor.setTitle(QStringLiteral("Certificado de Calibração N° ") + c.numero);
    escritor.setCreator(QStringLiteral("Termovix CMS"));
    escritor.setDocumentXmpMetadata(metadados_xmp(c));

    const Fontes fontes { familia };
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(fontes.fonte(tamanho_texto));
    doc.setUndoRedoEnabled(false);
    // Composed before it has a page size: the layout then runs once over the whole
    // body instead of after every cell.
    const QList<Elemento> elementos = montar_corpo(doc, fontes, c, &escritor);
    doc.documentLayout()->setPaintDevice(&escritor);
    doc.setPageSize(QSizeF(quadro_largura * un, quadro_altura * un));
    titulos_com_o_que_encabecam(doc, elementos);
    assinatura_com_as_ultimas_linhas(doc, elementos);
    partir_paragrafos_nas_quebras(doc);

    // The whole body is laid out before the first page is painted, so every page
    // knows the total.
    const int total = doc.pageCount();
    QPainter p(&escritor);
    for (int i = 0; i < total; ++i) {
        if (i > 0)
            escritor.newPage();
        cabecalho(p, fontes, c);
        rodape(p, fontes, c);
        numeracao(p, fontes, i + 1, total);

        p.save();
        const QRectF quadro(0, i * quadro_altura * un, quadro_largura * un, quadro_altura * un);
        p.translate(margem_lateral * un, quadro_topo * un - quadro.top());
        p.setClipRect(quadro);
        QAbstractTextDocumentLayout::PaintContext contexto;
        // The line that opens a page starts exactly where the page before ends and
        // the layout paints every line touching its clip: pulled in by a tenth of a
        // point, the clip leaves that line off the foot of the page before.
        contexto.clip = quadro.adjusted(0, 1, 0, -1);
        contexto.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, contexto);
        pintar_grades(p, doc, elementos, i);
        p.restore();
    }
    p.end();
    saida.close();
    datar_metadados(bytes);
    if (paginas)
        *paginas = total;
    return bytes;
}

} // namespace termovix::certificado
