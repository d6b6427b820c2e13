#include "instruments/lista_pesquisa.h"

#include "instruments/instrumento_sql.h"
#include "registries/consulta.h"
#include "vocabulary/tipo_instrumento.h"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace termovix::lista {

namespace {

const QString selecao = QStringLiteral(
    "SELECT instrumento.id, instrumento.identificacao, tipo.descricao, instrumento.fabricante, "
    "instrumento.n_serie, COALESCE(cliente.nome, ''), instrumento.ultima_calibracao, "
    "instrumento.proxima_calibracao, faixa.nome, instrumento.localizacao, status.descricao, "
    "situacao.descricao, tipo.id, instrumento.proxima_notificacao, tipo.automacao "
    "FROM instrumento "
    "INNER JOIN tipo ON tipo.id = instrumento.id_tipo "
    "LEFT JOIN cliente ON cliente.id = instrumento.id_cliente "
    "INNER JOIN faixa ON faixa.id = instrumento.id_faixa "
    "INNER JOIN status ON status.id = instrumento.id_status "
    "INNER JOIN situacao ON situacao.id = instrumento.id_situacao");

// A day/month/four-digit-year text that is a real date as the number yyyymmdd, else
// 0. Day and month may have one digit, as for every other reader of these dates.
// Read by hand: the register holds two dates per row and a search may bring every row.
// Works on UTF-16 and on the stored UTF-8 alike: a date is ASCII only, and any other
// character fails it in both.
char16_t unidade(const QString& t, qsizetype k)
{
    return t[k].unicode();
}

char16_t unidade(QByteArrayView t, qsizetype k)
{
    return static_cast<unsigned char>(t[k]);
}

template <typename Texto> int chave_data_de(const Texto& t)
{
    const qsizetype n = t.size();
    if (n < 8 || n > 10)
        return 0;
    qsizetype i = 0;
    const auto numero = [&](int min_digitos, int max_digitos) {
        int valor = 0;
        int digitos = 0;
        while (i < n && digitos < max_digitos) {
            const char16_t c = unidade(t, i);
            if (c < u'0' || c > u'9')
                break;
            valor = valor * 10 + (c - u'0');
            ++digitos;
            ++i;
        }
        return digitos >= min_digitos ? valor : -1;
    };
    const auto barra = [&] { return i < n && unidade(t, i++) == u'/'; };
    const int dia = numero(1, 2);
    if (dia < 0 || !barra())
        return 0;
    const int mes = numero(1, 2);
    if (mes < 0 || !barra())
        return 0;
    const int ano = numero(4, 4);
    if (ano < 0 || i != n || !QDate::isValid(ano, mes, dia))
        return 0;
    return ano * 10000 + mes * 100 + dia;
}

int chave_data(const QDate& d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

bool vencida_ate(int data, int hoje)
{
    return data != 0 && data <= hoje;
}

Vencimento vencimento_chave(int proxima_notificacao, int proxima_calibracao, int hoje)
{
    if (vencida_ate(proxima_calibracao, hoje))
        return Vencimento::vencido;
    if (vencida_ate(proxima_notificacao, hoje))
        return Vencimento::avencer;
    return Vencimento::dentro;
}

// Only a text cell can hold a date; the other kinds (null, numbers) are no date.
int chave_data_celula(const sqlite::Celulas& c, int coluna)
{
    if (c.tipo(coluna) != sqlite::TipoCelula::texto)
        return 0;
    return chave_data_de(c.bytes(coluna, sqlite::TipoCelula::texto));
}

// Turns cells into the list's texts, exactly as QVariant::toString would, into one
// store shared by the rows of a search, which hold indices only. Equal texts of a
// column are stored once: types, ranges, customers, states and most dates repeat
// across a register. A column with too many distinct values (tags, serial numbers)
// stops being remembered and gets one entry per cell.
class Conversor {
public:
    Conversor()
        : textos_(std::make_shared<std::vector<QString>>(1))
    {
    }

    const std::shared_ptr<std::vector<QString>>& textos() const { return textos_; }

    quint32 indice(const sqlite::Celulas& c, int i)
    {
        const sqlite::TipoCelula tipo = c.tipo(i);
        switch (tipo) {
        case sqlite::TipoCelula::nulo:
            return 0;
        case sqlite::TipoCelula::real:
            return novo(c.valor(i).toString());
        case sqlite::TipoCelula::inteiro: {
            char digitos[24];
            const auto fim = std::to_chars(digitos, digitos + sizeof digitos, c.inteiro(i)).ptr;
            const std::string_view chave(digitos, size_t(fim - digitos));
            return lembrado(
                i, chave, [&] { return QString::fromLatin1(chave.data(), qsizetype(chave.size())); });
        }
        case sqlite::TipoCelula::texto:
        case sqlite::TipoCelula::blob: {
            const QByteArrayView b = c.bytes(i, tipo);
            // Empty cells keep their exact kind of emptiness (a null blob is a null text).
            if (b.isEmpty())
                return novo(c.valor(i).toString());
            return lembrado(
                i, std::string_view(b.data(), size_t(b.size())), [&] { return QString::fromUtf8(b); });
        }
        }
        return 0;
    }

private:
    // Open addressing over a power-of-two table kept at most half full: a column's
    // table grows with its distinct values, up to the limit.
    static constexpr size_t limite = 4096;

    struct Entrada {
        std::string chave;
        quint32 indice;
    };
    struct Coluna {
        std::vector<quint32> posicoes; // 0 = free, else index + 1 into entradas
        std::vector<size_t> hashes;
        std::vector<Entrada> entradas;
        bool desistiu = false;
    };

    quint32 novo(QString texto)
    {
        textos_->push_back(std::move(texto));
        return quint32(textos_->size() - 1);
    }

    static void dobrar(Coluna& col)
    {
        const size_t capacidade = col.posicoes.empty() ? 64 : 2 * col.posicoes.size();
        col.posicoes.assign(capacidade, 0);
        for (size_t n = 0; n < col.entradas.size(); ++n) {
            size_t k = col.hashes[n] & (capacidade - 1);
            while (col.posicoes[k] != 0)
                k = (k + 1) & (capacidade - 1);
            col.posicoes[k] = quint32(n + 1);
        }
    }

    template <typename Converter> quint32 lembrado(int i, std::string_view chave, Converter&& converter)
    {
        Coluna& col = colunas_[static_cast<size_t>(i)];
        if (col.desistiu)
            return novo(converter());
        if (2 * (col.entradas.size() + 1) > col.posicoes.size())
            dobrar(col);
        const size_t mascara = col.posicoes.size() - 1;
        const size_t h = std::hash<std::string_view> {}(chave);
        for (size_t k = h & mascara;; k = (k + 1) & mascara) {
            const quint32 p = col.posicoes[k];
            if (p == 0) {
                if (col.entradas.size() >= limite) {
                    col = Coluna {};
                    col.desistiu = true;
                    return novo(converter());
                }
                const quint32 n = novo(converter());
                col.posicoes[k] = quint32(col.entradas.size() + 1);
                col.hashes.push_back(h);
                col.entradas.push_back({ std::string(chave), n });
                return n;
            }
            if (col.hashes[p - 1] == h && col.entradas[p - 1].chave == chave)
                return col.entradas[p - 1].indice;
        }
    }

    std::shared_ptr<std::vector<QString>> textos_;
    std::array<Coluna, total_colunas> colunas_;
};

} // namespace

Consulta consulta_instrumentos(const Filtro& filtro)
{
    registros::Condicoes c;
    if (!filtro.codigo.isEmpty())
        c.adicionar(QStringLiteral("instrumento.id = ?"), { filtro.codigo });
    if (!filtro.n_serie.isEmpty())
        c.adicionar(QStringLiteral("instrumento.n_serie LIKE ? ESCAPE '\\'"),
            { registros::padrao_contem(filtro.n_serie) });
    if (!filtro.identificacao.isEmpty())
        c.adicionar(QStringLiteral("instrumento.identificacao LIKE ? ESCAPE '\\'"),
            { registros::padrao_contem(filtro.identificacao) });
    if (filtro.situacao == Situacao::ativo)
        c.adicionar(QStringLiteral("instrumento.id_situacao = 1"));
    else if (filtro.situacao == Situacao::inativo)
        c.adicionar(QStringLiteral("instrumento.id_situacao = 2"));
    // The stored order is the id order; saying so keeps it whatever plan SQLite picks.
    return { selecao + c.where() + QStringLiteral(" ORDER BY instrumento.id"), c.valores() };
}

Vencimento vencimento(
    const QString& proxima_notificacao, const QString& proxima_calibracao, const QDate& hoje)
{
    return vencimento_chave(
        chave_data_de(proxima_notificacao), chave_data_de(proxima_calibracao), chave_data(hoje));
}

bool passa_filtro(Vencimento v, FiltroCalibracao filtro)
{
    switch (filtro) {
    case FiltroCalibracao::vencida:
        return v == Vencimento::vencido;
    case FiltroCalibracao::prestes:
        return v == Vencimento::avencer;
    case FiltroCalibracao::todos:
        break;
    }
    return true;
}

Resultado pesquisar(Connector& banco, const Filtro& filtro, const QDate& hoje)
{
    const Consulta q = consulta_instrumentos(filtro);
    const int chave_hoje = chave_data(hoje);
    Resultado resultado;
    std::vector<Linha>& linhas = resultado.linhas;
    Conversor conversor;
    const std::shared_ptr<const std::vector<QString>> textos = conversor.textos();
    bool primeira = true;
    const bool ok = banco.select_cada(q.sql, q.valores, [&](const sqlite::Celulas& c) {
        const bool era_primeira = std::exchange(primeira, false);
        if (c.quantidade() < total_colunas)
            return;
        // The due state first: a row the calibration filter drops is never converted.
        const Vencimento v = vencimento_chave(chave_data_celula(c, col_proxima_notificacao),
            chave_data_celula(c, col_proxima_calibracao), chave_hoje);
        const bool passa = passa_filtro(v, filtro.calibracao);
        if (era_primeira)
            resultado.primeira_mantida = passa;
        if (!passa)
            return;
        Linha& l = linhas.emplace_back();
        l.vencimento = v;
        l.id = c.tipo(col_codigo) == sqlite::TipoCelula::inteiro ? c.inteiro(col_codigo)
                                                                 : c.valor(col_codigo).toLongLong();
        l.id_tipo = c.valor(col_tipo_id).toInt();
        l.automacao = c.valor(col_automacao).toInt() == 1;
        l.textos = textos;
        for (int i = 0; i < total_colunas; ++i)
            l.indices[static_cast<size_t>(i)] = conversor.indice(c, i);
    });
    // A statement that fails halfway shows nothing, as one that fails at once.
    if (!ok)
        return {};
    return resultado;
}

AlvoCalibracao alvo_calibracao(Connector& banco, qlonglong id_instrumento, int id_tipo, bool automacao)
{
    if (!automacao || !TipoInstrumento(id_tipo).embutido())
        return {};
    qlonglong multical = 0;
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::indicador_temperatura
        || TipoInstrumento(id_tipo).sensor())
        multical = instrumento_sql::multicalibracao(banco, id_instrumento).value_or(0);
    if (TipoInstrumento(id_tipo).sensor()) {
        if (multical != 0)
            return { Destino::multicalibracao_sensores, multical };
        return { Destino::descarregar_forno, 0 };
    }
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::indicador_temperatura && multical != 0)
        return { Destino::multicalibracao_indicadores, multical };
    return { Destino::calibracao_automatica, 0 };
}

} // namespace termovix::lista
