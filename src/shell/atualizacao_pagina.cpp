/*
 * Parses the update page with gumbo and judges what its release link means for the installed
 * version. avaliar drives the work: primeiro_anuncio builds the tree, procurar walks it until
 * e_anuncio accepts a node, and the link's text and address are copied out before the tree is
 * freed. When no link qualifies, or its address is unusable, the result is a default Resultado,
 * whose state is sem_anuncio.
 */
#include "shell/atualizacao_pagina.h"

#include <gumbo.h>
#include <vector>

namespace termovix::atualizacao {

namespace {

QString endereco_de(const GumboNode* link)
{
    const GumboAttribute* href = gumbo_get_attribute(&link->v.element.attributes, "href");
    return href ? QString::fromUtf8(href->value).trimmed() : QString();
}

// A link of the announcement's class that leads nowhere announces nothing: the page
// builder leaves such placeholders ahead of the real button.
bool e_anuncio(const GumboNode* no)
{
    // The type is tested first because v is a union: v.element may be read only once the node is
    // known to be an element.
    if (no->type != GUMBO_NODE_ELEMENT || no->v.element.tag != GUMBO_TAG_A)
        return false;
    const GumboAttribute* classe = gumbo_get_attribute(&no->v.element.attributes, "class");
    return classe && QString::fromUtf8(classe->value) == classe_anuncio && !endereco_de(no).isEmpty();
}

// Text of every descendant, in document order; iterative so that a page nested
// absurdly deep cannot exhaust the stack.
QString texto_de(const GumboNode* raiz)
{
    QString texto;
    std::vector<const GumboNode*> pilha { raiz };
    while (!pilha.empty()) {
        const GumboNode* no = pilha.back();
        pilha.pop_back();
        switch (no->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            texto += QString::fromUtf8(no->v.text.text);
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboVector& filhos = no->v.element.children;
            // Pushed from last to first so that the stack pops them in page order: children A, B,
            // C go in as C, B, A, and A comes out next, its whole subtree before B.
            for (unsigned int i = filhos.length; i > 0; --i)
                pilha.push_back(static_cast<const GumboNode*>(filhos.data[i - 1]));
            break;
        }
        default:
            break;
        }
    }
    return texto.simplified();
}

// The node returned belongs to the parse output and is valid only until that is destroyed.
const GumboNode* procurar(const GumboNode* raiz)
{
    std::vector<const GumboNode*> pilha { raiz };
    while (!pilha.empty()) {
        const GumboNode* no = pilha.back();
        pilha.pop_back();
        if (e_anuncio(no))
            return no;
        if (no->type == GUMBO_NODE_ELEMENT || no->type == GUMBO_NODE_TEMPLATE) {
            const GumboVector& filhos = no->v.element.children;
            for (unsigned int i = filhos.length; i > 0; --i)
                pilha.push_back(static_cast<const GumboNode*>(filhos.data[i - 1]));
        }
    }
    return nullptr;
}

} // namespace

std::optional<Anuncio> primeiro_anuncio(const QByteArray& html)
{
    GumboOutput* saida
        = gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size()));
    if (!saida)
        return std::nullopt;
    std::optional<Anuncio> anuncio;
    // Both strings are copied here because link points into the tree that gumbo_destroy_output is
    // about to free.
    if (const GumboNode* link = procurar(saida->root))
        anuncio = Anuncio { texto_de(link), endereco_de(link) };
    gumbo_destroy_output(&kGumboDefaultOptions, saida);
    return anuncio;
}

Resultado avaliar(const QByteArray& html, const QString& versao_instalada)
{
    const std::optional<Anuncio> anuncio = primeiro_anuncio(html);
    if (!anuncio)
        return {};
    // The "v" keeps a longer number from matching: with "1.2" installed, a text ending in "v11.2"
    // ends in "1.2" but not in "v1.2". Versions are not ordered; another ending goes on to the
    // address checks as a new release.
    if (anuncio->texto.endsWith(QStringLiteral("v") + versao_instalada))
        return { Situacao::atualizado, anuncio->texto, {} };
    const QUrl endereco = QUrl(endereco_pagina).resolved(QUrl(anuncio->endereco));
    const QString esquema = endereco.scheme().toLower();
    if (!endereco.isValid() || endereco.host().isEmpty()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return {};
    return { Situacao::nova_versao, anuncio->texto, endereco };
}

} // namespace termovix::atualizacao
