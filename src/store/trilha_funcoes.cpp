/*
 * Writes one sealed row of the audit trail each time a trigger calls the SQL function registered
 * on its connection. The row joins the changed columns, as JSON, with the user, workstation and
 * clock that the whole process shares behind one mutex, and its seal hashes the previous row's
 * seal before its own fields. Statements and buffers belong to one connection, so
 * registrar_funcoes must run before an audited table is changed and liberar_funcoes just before
 * the connection closes. An error here fails the triggering statement, and the change with it.
 */
#include "store/trilha_funcoes.h"

#include "store/trilha_funcoes_sha256.h"

#include <QSysInfo>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sodium.h>
#include <sqlite3.h>
#include <string>

namespace termovix::trilha {

namespace {

// The local offset, asked of the system at most once a minute: asking it reads the
// time-zone files, which would cost more than the rest of a trail row.
class Fuso {
public:
    // The window is the whole minute around ms: after a call with 125000, moments from 120000 to
    // 179999 reuse the answer. The lower bound catches a clock set back. Nothing here locks, so
    // callers hold Sessao's mutex.
    qint64 minutos(qint64 ms)
    {
        if (ms < valido_ate_ && ms >= valido_desde_)
            return minutos_;
        minutos_ = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc() / 60;
        valido_desde_ = ms - ms % 60000;
        valido_ate_ = valido_desde_ + 60000;
        return minutos_;
    }

private:
    qint64 minutos_ = 0;
    qint64 valido_desde_ = 0;
    qint64 valido_ate_ = 0;
};

// Writes `digitos` decimal digits of n at p.
char* digitos(char* p, qint64 n, int digitos)
{
    // Fills from the right, so 7 in two digits is "07". n must not be negative, and digits beyond
    // the count are dropped.
    for (int i = digitos - 1; i >= 0; --i) {
        p[i] = char('0' + n % 10);
        n /= 10;
    }
    return p + digitos;
}

// "yyyy-MM-ddTHH:mm:ss.zzzZ" of a moment, without the time-zone machinery.
QByteArray texto_utc(qint64 ms)
{
    qint64 dias = ms / 86400000;
    qint64 resto = ms % 86400000;
    // Division truncates towards zero, so a moment before 1970 leaves a negative rest: ms = -1
    // becomes day -1 and rest 86399999, the last millisecond of 1969.
    if (resto < 0) {
        resto += 86400000;
        --dias;
    }
    // Civil date from the day count (Howard Hinnant's algorithm).
    const qint64 z = dias + 719468;
    // Years run from 1 March, so the leap day comes last, in eras of 400 years (146097 days). Day
    // 0 gives z = 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10: 1 January, whose year
    // gets one added back, 1600 + 369 + 1 = 1970.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 dia = doy - (153 * mp + 2) / 5 + 1;
    const qint64 mes = mp < 10 ? mp + 3 : mp - 9;
    const qint64 ano = yoe + era * 400 + (mes <= 2 ? 1 : 0);
    if (ano < 0 || ano > 9999) {
        char texto[96];
        std::snprintf(texto, sizeof texto, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ", ano, mes, dia,
            resto / 3600000, resto / 60000 % 60, resto / 1000 % 60, resto % 1000);
        return QByteArray(texto);
    }
    QByteArray texto(24, Qt::Uninitialized);
    char* p = digitos(texto.data(), ano, 4);
    *p++ = '-';
    p = digitos(p, mes, 2);
    *p++ = '-';
    p = digitos(p, dia, 2);
    *p++ = 'T';
    p = digitos(p, resto / 3600000, 2);
    *p++ = ':';
    p = digitos(p, resto / 60000 % 60, 2);
    *p++ = ':';
    p = digitos(p, resto / 1000 % 60, 2);
    *p++ = '.';
    p = digitos(p, resto % 1000, 3);
    *p = 'Z';
    return texto;
}

struct Sessao {
    std::mutex trava;
    Fuso fuso;
    QByteArray usuario;
    QByteArray estacao = QSysInfo::machineHostName().toUtf8();
    std::function<QDateTime()> relogio;
};

Sessao& sessao()
{
    static Sessao s;
    return s;
}

QByteArray hex(const unsigned char* dados, std::size_t tamanho)
{
    QByteArray r(qsizetype(tamanho * 2), Qt::Uninitialized);
    // sodium_bin2hex also writes a closing zero, which lands on the terminator byte QByteArray
    // keeps past its size.
    sodium_bin2hex(r.data(), tamanho * 2 + 1, dados, tamanho);
    return r;
}

QByteArray sha256_hex(QByteArrayView dados)
{
    unsigned char h[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(h, reinterpret_cast<const unsigned char*>(dados.data()), std::size_t(dados.size()));
    return hex(h, sizeof h);
}

// A text that is not UTF-8 would make the JSON unreadable; it goes in as Base64.
bool utf8_valido(const unsigned char* s, int n)
{
    int i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int seguintes = 0;
        unsigned char min = 0x80, max = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            seguintes = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            seguintes = 2;
            // After 0xE0 a lower second byte would be an overlong form, and after 0xED a higher
            // one a surrogate; the limits for 0xF0 and 0xF4 shut out overlong forms and code
            // points above U+10FFFF.
            min = c == 0xE0 ? 0xA0 : 0x80;
            max = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            seguintes = 3;
            min = c == 0xF0 ? 0x90 : 0x80;
            max = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length test comes first, so a sequence cut off by the end is refused before its
        // missing bytes are read.
        if (i + seguintes >= n || s[i + 1] < min || s[i + 1] > max)
            return false;
        for (int k = 2; k <= seguintes; ++k)
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        i += seguintes + 1;
    }
    return true;
}

// A JSON string: the bytes that need no escape go in by runs, not one by one.
void texto_json(std::string& saida, const unsigned char* s, int n)
{
    saida += '"';
    int inicio = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        saida.append(reinterpret_cast<const char*>(s + inicio), std::size_t(i - inicio));
        if (c == '"' || c == '\\') {
            const char esc[2] = { '\\', char(c) };
            saida.append(esc, 2);
        } else {
            static const char hexa[] = "0123456789abcdef";
            const char esc[6] = { '\\', 'u', '0', '0', hexa[c >> 4], hexa[c & 15] };
            saida.append(esc, 6);
        }
        inicio = i + 1;
    }
    saida.append(reinterpret_cast<const char*>(s + inicio), std::size_t(n - inicio));
    saida += '"';
}

void bytes_json(std::string& saida, const unsigned char* s, int n)
{
    if (utf8_valido(s, n)) {
        texto_json(saida, s, n);
        return;
    }
    saida += "\"base64:";
    const QByteArray base64 = QByteArray::fromRawData(reinterpret_cast<const char*>(s), n).toBase64();
    saida.append(base64.constData(), std::size_t(base64.size()));
    saida += '"';
}

bool coluna_de_senha(QByteArrayView nome)
{
    return nome == "senha";
}

bool coluna_de_imagem(QByteArrayView nome)
{
    return nome.endsWith("_base64");
}

// One column's value as the trail keeps it: passwords never, pictures by their
// digest (a signature or a logo is hundreds of kilobytes), everything else as stored.
void valor_json(std::string& saida, QByteArrayView nome, sqlite3_value* v)
{
    const int tipo = sqlite3_value_type(v);
    // Tested before the password rule, so a password set for the first time or cleared still shows
    // null on one side.
    if (tipo == SQLITE_NULL) {
        saida += "null";
        return;
    }
    if (coluna_de_senha(nome)) {
        texto_json(saida, reinterpret_cast<const unsigned char*>("senha alterada"), 14);
        return;
    }
    switch (tipo) {
    case SQLITE_INTEGER: {
        char numero[24];
        const auto fim = std::to_chars(numero, numero + sizeof numero, sqlite3_value_int64(v)).ptr;
        saida.append(numero, std::size_t(fim - numero));
        return;
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (!std::isfinite(d)) {
            saida += "null";
            return;
        }
        // As printf's "%.17g": the value read back is the value stored.
        char numero[40];
        const auto fim = std::to_chars(numero, numero + sizeof numero, d, std::chars_format::general, 17).ptr;
        saida.append(numero, std::size_t(fim - numero));
        return;
    }
    default: {
        const auto* dados = static_cast<const unsigned char*>(
            tipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v)) : sqlite3_value_blob(v));
        // Asked after the text or blob call, which may convert the value and so change its length.
        const int n = sqlite3_value_bytes(v);
        if (coluna_de_imagem(nome) && n > 0) {
            const QByteArray digesto
                = "imagem SHA-256 " + sha256_hex(QByteArrayView(reinterpret_cast<const char*>(dados), n));
            texto_json(
                saida, reinterpret_cast<const unsigned char*>(digesto.constData()), int(digesto.size()));
            return;
        }
        bytes_json(saida, dados, n);
        return;
    }
    }
}

// Decides which columns an update records. Types are compared first, so 1 against 1.0 or "1" is a
// change, while NULL equals NULL, unlike in SQL. The raw values are compared, so a new password is
// noticed although both sides of its JSON read the same.
bool iguais(sqlite3_value* a, sqlite3_value* b)
{
    const int ta = sqlite3_value_type(a);
    if (ta != sqlite3_value_type(b))
        return false;
    switch (ta) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT:
        return sqlite3_value_double(a) == sqlite3_value_double(b);
    default: {
        const void* da
            = ta == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(a)) : sqlite3_value_blob(a);
        const void* db
            = ta == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(b)) : sqlite3_value_blob(b);
        const int na = sqlite3_value_bytes(a);
        return na == sqlite3_value_bytes(b) && (na == 0 || std::memcmp(da, db, std::size_t(na)) == 0);
    }
    }
}

QByteArrayView vista(sqlite3_value* v)
{
    return QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// The buffer already holds the opening brace, so a size of 1 means no pair yet and no comma.
void chave_json(std::string& saida, QByteArrayView nome)
{
    if (saida.size() > 1)
        saida += ',';
    texto_json(saida, reinterpret_cast<const unsigned char*>(nome.data()), int(nome.size()));
    saida += ':';
}

// The sealed text in one piece, hashed once: the previous seal, then each field as a
// presence byte and, when present, its length (8 bytes, little-endian) and its bytes.
// `texto` is the caller's buffer, kept between rows.
QByteArray selar(QByteArray& texto, QByteArrayView anterior, const CamposSelo& campos)
{
    // A missing field takes one byte and a present one nine plus its length, so NULL and an empty
    // text seal differently; "ab" takes 11 bytes.
    qsizetype total = anterior.size();
    for (const std::optional<QByteArrayView>& c : campos)
        total += c ? 9 + c->size() : 1;
    texto.resize(total);
    char* p = texto.data();
    std::memcpy(p, anterior.data(), std::size_t(anterior.size()));
    p += anterior.size();
    for (const std::optional<QByteArrayView>& c : campos) {
        if (!c) {
            *p++ = 0;
            continue;
        }
        *p++ = 1;
        const quint64 n = quint64(c->size());
        for (int i = 0; i < 8; ++i)
            *p++ = static_cast<char>(n >> (8 * i));
        std::memcpy(p, c->data(), std::size_t(c->size()));
        p += c->size();
    }
    unsigned char h[bytes_sha256];
    sha256(reinterpret_cast<const unsigned char*>(texto.constData()), std::size_t(total), h);
    return hex(h, sizeof h);
}

// The statements the function runs on its connection, prepared once.
// The buffers of the values are kept too: a bulk insert writes a row per change.
struct Comandos {
    // Both statements stay null until the first row is written. liberar_funcoes finalizes them,
    // not destruir, because SQLite does not fully close a connection that still has statements.
    // Nothing audited may be written between that call and the close.
    sqlite3_stmt* ultimo = nullptr;
    sqlite3_stmt* inserir = nullptr;
    std::string antes;
    std::string depois;
    QByteArray selado;
};

// This text and the next also identify the statements in liberar_funcoes, so other code on the
// connection must not prepare the very same ones.
const char* const sql_ultimo = "SELECT id, selo FROM trilha_auditoria ORDER BY id DESC LIMIT 1";
const char* const sql_inserir
    = "INSERT INTO trilha_auditoria (id, momento, fuso, usuario, estacao, tabela, chave, "
      "registro_tabela, registro_id, acao, antes, depois, selo) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Prepared at the first row and not at registration, since a connection may be opened before the
// trail's table exists. After a failure the pointer stays null and the next call tries again.
bool preparar(sqlite3* db, Comandos& c)
{
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    if (!c.ultimo && sqlite3_prepare_v3(db, sql_ultimo, -1, flags, &c.ultimo, nullptr) != SQLITE_OK)
        return false;
    return c.inserir || sqlite3_prepare_v3(db, sql_inserir, -1, flags, &c.inserir, nullptr) == SQLITE_OK;
}

void falhar(sqlite3_context* ctx, sqlite3* db)
{
    // The order matters: sqlite3_result_error sets the code to SQLITE_ERROR, and the second call
    // then puts the real code in its place while the message stays.
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    sqlite3_result_error_code(ctx, sqlite3_errcode(db));
}

std::optional<QByteArrayView> texto_ou_nulo(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return std::nullopt;
    return vista(v);
}

// Bound without a copy: every value outlives the statement's one step.
void vincular_texto(sqlite3_stmt* s, int i, const std::optional<QByteArrayView>& t)
{
    if (!t)
        sqlite3_bind_null(s, i);
    else
        sqlite3_bind_text64(s, i, t->data(), sqlite3_uint64(t->size()), SQLITE_STATIC, SQLITE_UTF8);
}

// trilha_registrar(tabela, acao, chave, registro_tabela, registro_id, valores...):
// the values are name/old/new triples for an update and name/value pairs otherwise.
// An update that changed nothing writes no row.
void registrar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 5) {
        sqlite3_result_error(ctx, "trilha_registrar: argumentos insuficientes", -1);
        return;
    }
    sqlite3* db = sqlite3_context_db_handle(ctx);
    auto* comandos = static_cast<Comandos*>(sqlite3_user_data(ctx));
    const QByteArrayView acao = vista(argv[1]);
    const bool e_alteracao = acao == QByteArrayView("Alteração");
    const bool e_exclusao = acao == QByteArrayView("Exclusão");
    const int passo = e_alteracao ? 3 : 2;
    // The function accepts any number of arguments, so the count is checked here: an update of two
    // columns passes 5 + 6 = 11.
    if ((argc - 5) % passo != 0) {
        sqlite3_result_error(ctx, "trilha_registrar: valores incompletos", -1);
        return;
    }

    std::string& antes = comandos->antes;
    std::string& depois = comandos->depois;
    antes.clear();
    depois.clear();
    antes += '{';
    depois += '{';
    for (int i = 5; i < argc; i += passo) {
        const QByteArrayView nome = vista(argv[i]);
        if (e_alteracao) {
            if (iguais(argv[i + 1], argv[i + 2]))
                continue;
            chave_json(antes, nome);
            valor_json(antes, nome, argv[i + 1]);
            chave_json(depois, nome);
            valor_json(depois, nome, argv[i + 2]);
        } else {
            // A column that was NULL says nothing; leaving it out keeps a new row short.
            if (sqlite3_value_type(argv[i + 1]) == SQLITE_NULL)
                continue;
            std::string& lado = e_exclusao ? antes : depois;
            chave_json(lado, nome);
            valor_json(lado, nome, argv[i + 1]);
        }
    }
    antes += '}';
    depois += '}';
    // Two characters are just the braces, so no column differed. Only updates stop here; an insert
    // whose columns are all NULL still gets its row.
    if (e_alteracao && antes.size() == 2) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!preparar(db, *comandos)) {
        falhar(ctx, db);
        return;
    }

    // The id is chosen here because it is part of the sealed text, which must be complete before
    // the insert. When a trigger calls, the change already holds SQLite's write lock, so no other
    // connection can append between reading the last row and adding the next. An empty trail
    // starts at 1.
    qint64 id = 1;
    QByteArray anterior = selo_inicial();
    sqlite3_stmt* u = comandos->ultimo;
    const int rc_ultimo = sqlite3_step(u);
    if (rc_ultimo == SQLITE_ROW) {
        id = sqlite3_column_int64(u, 0) + 1;
        anterior = QByteArray(
            reinterpret_cast<const char*>(sqlite3_column_text(u, 1)), sqlite3_column_bytes(u, 1));
    }
    // Comes after the copy of the seal, whose column memory ends with the reset, and before the
    // error check, so that the kept statement starts afresh next time on either path.
    sqlite3_reset(u);
    if (rc_ultimo != SQLITE_ROW && rc_ultimo != SQLITE_DONE) {
        falhar(ctx, db);
        return;
    }

    QByteArray momento, usuario_atual, estacao_atual;
    qint64 fuso = 0;
    {
        // Everything shared is copied out under the lock, and sealing and inserting run without
        // it. A clock set by definir_relogio is called with the lock held, so it must not call
        // this file's user or workstation functions, which take the same mutex.
        Sessao& s = sessao();
        std::lock_guard trava(s.trava);
        if (s.relogio) {
            const QDateTime agora = s.relogio();
            momento = texto_utc(agora.toMSecsSinceEpoch());
            fuso = agora.offsetFromUtc() / 60;
        } else {
            const qint64 ms = QDateTime::currentMSecsSinceEpoch();
            momento = texto_utc(ms);
            fuso = s.fuso.minutos(ms);
        }
        usuario_atual = s.usuario;
        estacao_atual = s.estacao;
    }

    const QByteArray texto_id = QByteArray::number(id);
    const QByteArray texto_fuso = QByteArray::number(fuso);
    // "{}" means that side has no columns, and it is stored and sealed as NULL.
    auto nao_vazio = [](const std::string& b) {
        return b.size() > 2 ? std::optional<QByteArrayView>(QByteArrayView(b.data(), qsizetype(b.size())))
                            : std::nullopt;
    };
    // These are views into the locals above, the arguments and the kept buffers, all of which must
    // stay unchanged until the insert has stepped. An empty user becomes NULL.
    const CamposSelo campos = { QByteArrayView(texto_id), QByteArrayView(momento), QByteArrayView(texto_fuso),
        usuario_atual.isEmpty() ? std::nullopt : std::optional<QByteArrayView>(usuario_atual),
        QByteArrayView(estacao_atual), texto_ou_nulo(argv[0]), texto_ou_nulo(argv[2]), texto_ou_nulo(argv[3]),
        texto_ou_nulo(argv[4]), acao, nao_vazio(antes), nao_vazio(depois) };
    const QByteArray novo_selo = selar(comandos->selado, anterior, campos);

    sqlite3_stmt* s = comandos->inserir;
    // Stored as an integer but sealed as decimal text, like fuso; recomputing a seal needs the
    // same conversion.
    sqlite3_bind_int64(s, 1, id);
    vincular_texto(s, 2, campos[1]);
    sqlite3_bind_int64(s, 3, fuso);
    // Index k goes to parameter k + 1: usuario is campos[3] and parameter 4, depois campos[11] and
    // parameter 12.
    for (int k = 3; k < 12; ++k)
        vincular_texto(s, k + 1, campos[std::size_t(k)]);
    vincular_texto(s, 13, QByteArrayView(novo_selo));
    const int rc = sqlite3_step(s);
    // The parameters still point at this call's memory afterwards. That holds only because all
    // thirteen are bound again before the next step.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
        falhar(ctx, db);
        return;
    }
    sqlite3_result_int64(ctx, id);
}

// SQLite calls this when the function is replaced or the connection closes, and also when
// registering it fails.
void destruir(void* p)
{
    delete static_cast<Comandos*>(p);
}

} // namespace

void definir_usuario(const QString& usuario)
{
    Sessao& s = sessao();
    std::lock_guard trava(s.trava);
    s.usuario = usuario.toUtf8();
}

QString usuario()
{
    Sessao& s = sessao();
    std::lock_guard trava(s.trava);
    return QString::fromUtf8(s.usuario);
}

void definir_estacao(const QString& estacao)
{
    Sessao& s = sessao();
    std::lock_guard trava(s.trava);
    s.estacao = estacao.toUtf8();
}

QString estacao()
{
    Sessao& s = sessao();
    std::lock_guard trava(s.trava);
    return QString::fromUtf8(s.estacao);
}

void definir_relogio(std::function<QDateTime()> relogio)
{
    Sessao& s = sessao();
    std::lock_guard trava(s.trava);
    s.relogio = std::move(relogio);
}

void registrar_funcoes(sqlite3* db)
{
    // The trail's row is written by a statement nested in the change's own; its
    // statement journal kept in memory instead of a scratch file halves the cost.
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    // Each connection gets its own Comandos, since a statement belongs to one connection.
    // SQLITE_DIRECTONLY must not join the flags: it would bar triggers from calling the function.
    sqlite3_create_function_v2(
        db, funcao_registrar, -1, SQLITE_UTF8, new Comandos, registrar, nullptr, nullptr, destruir);
}

void liberar_funcoes(sqlite3* db)
{
    // Only the trail's own: other statements may belong to a virtual table (the
    // full-text index), which finalizes its own.
    sqlite3_stmt* c = sqlite3_next_stmt(db, nullptr);
    while (c) {
        // Fetched first, because a finalized statement cannot be used to find the next.
        sqlite3_stmt* seguinte = sqlite3_next_stmt(db, c);
        const char* sql = sqlite3_sql(c);
        if (sql && (std::strcmp(sql, sql_ultimo) == 0 || std::strcmp(sql, sql_inserir) == 0))
            sqlite3_finalize(c);
        c = seguinte;
    }
}

// Shares selar with the writing of rows, so a stored row's fields and its predecessor's seal give
// its seal again.
QByteArray selo(QByteArrayView anterior, const CamposSelo& campos)
{
    QByteArray texto;
    return selar(texto, anterior, campos);
}

// As long as a SHA-256 in hex, so the first row is sealed in the same layout as later ones.
// Changing it would change every seal computed from the first row on.
QByteArray selo_inicial()
{
    return QByteArray(64, '0');
}

} // namespace termovix::trilha
