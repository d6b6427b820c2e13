#include "falhas.h"

namespace {
const QStringList nomes{"nenhuma", "sem_resposta", "checksum", "curta", "fora_limites", "sonda", "ocupado", "sem_dados"};
}

QStringList nomes_falhas()
{
    return nomes;
}

std::optional<Falha> falha_de_texto(const QString& texto)
{
    const auto i = nomes.indexOf(texto);
    if (i < 0)
        return std::nullopt;
    return static_cast<Falha>(i);
}

QString texto_de_falha(Falha f)
{
    return nomes.at(static_cast<int>(f));
}

void EstadoFalha::definir(Falha f, int vezes)
{
    falha_ = f;
    restantes_ = f == Falha::nenhuma ? -1 : vezes;
}

bool EstadoFalha::aplicar(Falha f)
{
    if (falha_ != f || f == Falha::nenhuma)
        return false;
    if (restantes_ > 0 && --restantes_ == 0)
        falha_ = Falha::nenhuma;
    return true;
}

QString EstadoFalha::descricao() const
{
    if (falha_ == Falha::nenhuma)
        return "nenhuma";
    return texto_de_falha(falha_) + (restantes_ > 0 ? QString(" (mais %1)").arg(restantes_) : QString());
}
