#include "calibrador_sim.h"

#include <cstdio>

CalibradorSim::CalibradorSim(Terminais terminais, Ruido ruido, Canal inicial)
    : terminais_(terminais), ruido_(ruido), entrada_(inicial), saida_(inicial)
{
}

void CalibradorSim::mostra_indicador() const
{
    if (terminais_.instrumento.tipo == Instrumento::Tipo::indicador)
        std::fprintf(stderr, "Indicador mostra %.2f\n", valor_saida_ + terminais_.instrumento.erro);
}

bool CalibradorSim::console(const QStringList& palavras, QString& resposta)
{
    return console_terminais(terminais_, palavras, resposta);
}

QString CalibradorSim::ajuda() const
{
    return ajuda_terminais();
}

QString CalibradorSim::estado() const
{
    return QString("entrada tipo %1 modo %2; saida tipo %3 modo %4 valor %5; temperatura %6; pressao %7")
        .arg(entrada_.tipo)
        .arg(entrada_.modo)
        .arg(saida_.tipo)
        .arg(saida_.modo)
        .arg(valor_saida_)
        .arg(terminais_.temperatura)
        .arg(terminais_.pressao);
}
