#!/usr/bin/env python3
"""Draws the pictures of the built-in instrument types and of the standard models.

The type pictures are stored in the main database (tipo.img_base64, Base64 PNG text)
and shown in the new-instrument wizard; the model pictures are drawn by the same code
so that both sets look alike. Only the Python standard library is used: shapes are
described by signed distances and antialiased from them, and PNG is written with zlib.

    make_seed_pictures.py                 print the SQL of the type pictures
    make_seed_pictures.py --write FILE    replace the picture block of FILE (data/seed.sql)
    make_seed_pictures.py --png-dir DIR   also write every picture as a PNG file into DIR
"""
import argparse
import base64
import math
import os
import struct
import sys
import zlib

TAMANHO = 50

AZUL = (11, 61, 110)
AZUL_CLARO = (61, 126, 189)
LARANJA = (242, 140, 40)
VERMELHO = (220, 53, 69)
VERDE = (25, 135, 84)
ESCURO = (33, 37, 41)
GRAFITE = (73, 80, 87)
CINZA = (134, 142, 150)
ACO = (173, 181, 189)
ACO_CLARO = (222, 226, 230)
BRANCO = (255, 255, 255)
LATAO = (201, 162, 39)
LCD = (200, 230, 201)
LCD_ESCURO = (27, 67, 50)


class Tela:
    """An RGBA picture in floating point; shapes are composited over it in order."""

    def __init__(self, largura=TAMANHO, altura=TAMANHO):
        self.largura = largura
        self.altura = altura
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(largura * altura)]

    def preencher(self, distancia, cor, caixa=None, opacidade=1.0):
        """Paints where distancia(x, y) < 0, with a one-pixel antialiased edge."""
        x0, y0, x1, y1 = caixa if caixa else (0, 0, self.largura, self.altura)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.largura, int(math.ceil(x1)) + 1), min(self.altura, int(math.ceil(y1)) + 1)
        r, g, b = (c / 255.0 for c in cor)
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = distancia(x + 0.5, y + 0.5)
                a = min(1.0, max(0.0, 0.5 - d)) * opacidade
                if a <= 0.0:
                    continue
                p = self.px[y * self.largura + x]
                fora = p[3] * (1.0 - a)
                alfa = a + fora
                p[0] = (r * a + p[0] * fora) / alfa
                p[1] = (g * a + p[1] * fora) / alfa
                p[2] = (b * a + p[2] * fora) / alfa
                p[3] = alfa

    def png(self):
        linhas = bytearray()
        for y in range(self.altura):
            linhas.append(0)
            for x in range(self.largura):
                p = self.px[y * self.largura + x]
                linhas.extend(int(round(min(1.0, max(0.0, v)) * 255)) for v in p)

        def bloco(tipo, dados):
            corpo = tipo + dados
            return struct.pack(">I", len(dados)) + corpo + struct.pack(">I", zlib.crc32(corpo) & 0xFFFFFFFF)

        cabecalho = struct.pack(">IIBBBBB", self.largura, self.altura, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", cabecalho)
                + bloco(b"IDAT", zlib.compress(bytes(linhas), 9)) + bloco(b"IEND", b""))


# Signed distances ------------------------------------------------------------------

def circulo(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def retangulo(x0, y0, x1, y1, raio=0.0):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - raio, (y1 - y0) / 2.0 - raio

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - raio

    return d, (x0, y0, x1, y1)


def traco(ax, ay, bx, by, espessura):
    """A segment with round ends."""
    vx, vy = bx - ax, by - ay
    comprimento2 = vx * vx + vy * vy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / comprimento2))
        return math.hypot(x - ax - vx * t, y - ay - vy * t) - espessura / 2.0

    m = espessura
    return d, (min(ax, bx) - m, min(ay, by) - m, max(ax, bx) + m, max(ay, by) + m)


def poligono(pontos):
    def d(x, y):
        dist = float("inf")
        dentro = False
        n = len(pontos)
        for i in range(n):
            ax, ay = pontos[i]
            bx, by = pontos[i - 1]
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            dist = min(dist, math.hypot(x - ax - vx * t, y - ay - vy * t))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                dentro = not dentro
        return -dist if dentro else dist

    xs, ys = [p[0] for p in pontos], [p[1] for p in pontos]
    return d, (min(xs), min(ys), max(xs), max(ys))


def curva(pontos, espessura, passos=24):
    """A quadratic Bézier stroke through three control points, as short segments."""
    (ax, ay), (bx, by), (cx, cy) = pontos
    amostras = []
    for i in range(passos + 1):
        t = i / passos
        amostras.append(((1 - t) ** 2 * ax + 2 * (1 - t) * t * bx + t * t * cx,
                         (1 - t) ** 2 * ay + 2 * (1 - t) * t * by + t * t * cy))
    partes = [traco(p[0], p[1], q[0], q[1], espessura) for p, q in zip(amostras, amostras[1:])]

    def d(x, y):
        return min(f(x, y) for f, _ in partes)

    caixas = [c for _, c in partes]
    return d, (min(c[0] for c in caixas), min(c[1] for c in caixas),
               max(c[2] for c in caixas), max(c[3] for c in caixas))


def pintar(tela, forma, cor, opacidade=1.0):
    d, caixa = forma
    tela.preencher(d, cor, caixa, opacidade)


# Composite parts ----------------------------------------------------------------------

SEGMENTOS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
    "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg", "-": "g",
}


def digito(tela, caractere, x, y, largura, altura, espessura, cor):
    """A seven-segment digit whose top-left corner is (x, y)."""
    meio = y + altura / 2.0
    pontas = {
        "a": (x, y, x + largura, y), "g": (x, meio, x + largura, meio),
        "d": (x, y + altura, x + largura, y + altura),
        "f": (x, y, x, meio), "b": (x + largura, y, x + largura, meio),
        "e": (x, meio, x, y + altura), "c": (x + largura, meio, x + largura, y + altura),
    }
    folga = espessura * 0.6
    for s in SEGMENTOS[caractere]:
        ax, ay, bx, by = pontas[s]
        if ax == bx:
            ay, by = ay + folga, by - folga
        else:
            ax, bx = ax + folga, bx - folga
        pintar(tela, traco(ax, ay, bx, by, espessura), cor)


def mostrador(tela, texto, x, y, largura_digito, altura, espessura, cor, passo):
    for i, c in enumerate(texto):
        if c == ".":
            pintar(tela, circulo(x + i * passo - passo * 0.35, y + altura, espessura * 0.6), cor)
            x -= passo * 0.55
            continue
        digito(tela, c, x + i * passo, y, largura_digito, altura, espessura, cor)


def escala_manometro(tela, cx, cy, r):
    """Ticks over 270 degrees, from the lower left round to the lower right."""
    for i in range(11):
        angulo = math.radians(225 - 27 * i)
        maior = i % 5 == 0
        r0 = r - (4.2 if maior else 2.8)
        pintar(tela, traco(cx + r0 * math.cos(angulo), cy - r0 * math.sin(angulo),
                           cx + r * math.cos(angulo), cy - r * math.sin(angulo),
                           1.3 if maior else 0.9), ESCURO)
    for i in range(8, 11):
        angulo = math.radians(225 - 27 * i)
        pintar(tela, circulo(cx + (r - 1.0) * math.cos(angulo), cy - (r - 1.0) * math.sin(angulo), 1.1),
               VERMELHO)


def bocal_rosqueado(tela, cx, y0, y1):
    pintar(tela, retangulo(cx - 5, y0, cx + 5, y0 + 4, 0.8), LATAO)
    pintar(tela, retangulo(cx - 3, y0 + 4, cx + 3, y1, 0.5), LATAO)
    for y in range(int(y0) + 6, int(y1), 2):
        pintar(tela, traco(cx - 3, y, cx + 3, y, 0.6), (150, 118, 22))


def haste(tela, x0, y0, x1, y1, espessura):
    pintar(tela, traco(x0, y0, x1, y1, espessura), CINZA)
    pintar(tela, traco(x0, y0, x1, y1, espessura * 0.55), ACO_CLARO)


# Pictures --------------------------------------------------------------------------------

def manometro_analogico():
    t = Tela()
    bocal_rosqueado(t, 25, 39, 49)
    pintar(t, circulo(25, 22, 20.5), GRAFITE)
    pintar(t, circulo(25, 22, 18.5), ACO)
    pintar(t, circulo(25, 22, 17), BRANCO)
    escala_manometro(t, 25, 22, 15.5)
    angulo = math.radians(225 - 27 * 6.3)
    pintar(t, traco(25, 22, 25 + 12.5 * math.cos(angulo), 22 - 12.5 * math.sin(angulo), 1.6), VERMELHO)
    pintar(t, circulo(25, 22, 2.6), ESCURO)
    return t


def manometro_digital():
    t = Tela()
    bocal_rosqueado(t, 25, 39, 49)
    pintar(t, circulo(25, 22, 20.5), GRAFITE)
    pintar(t, circulo(25, 22, 18.5), AZUL)
    pintar(t, retangulo(11, 13, 39, 27, 2), LCD_ESCURO)
    pintar(t, retangulo(12, 14, 38, 26, 1.5), LCD)
    mostrador(t, "10.5", 15.2, 16.5, 4, 7.5, 1.3, ESCURO, 7.2)
    pintar(t, circulo(19, 33, 2.3), LARANJA)
    pintar(t, circulo(31, 33, 2.3), BRANCO)
    return t


def indicador_temperatura():
    t = Tela()
    pintar(t, retangulo(3, 8, 47, 42, 4), GRAFITE)
    pintar(t, retangulo(5, 10, 45, 40, 3), ESCURO)
    pintar(t, retangulo(8, 13, 42, 28, 1.5), (16, 24, 32))
    mostrador(t, "25.0", 11.5, 15.5, 5, 10, 1.6, LARANJA, 9)
    for i, cor in enumerate((AZUL_CLARO, AZUL_CLARO, VERDE, VERMELHO)):
        pintar(t, retangulo(9 + i * 8.5, 32, 14.5 + i * 8.5, 36.5, 1.2), cor)
    return t


def transmissor_temperatura():
    t = Tela()
    haste(t, 25, 28, 25, 48, 4.5)
    pintar(t, retangulo(21, 25, 29, 30, 1), ACO)
    pintar(t, retangulo(8, 5, 42, 27, 6), AZUL)
    pintar(t, retangulo(11, 8, 39, 13, 2), AZUL_CLARO)
    pintar(t, retangulo(14, 16, 36, 23, 1.5), BRANCO)
    pintar(t, traco(17, 19.5, 33, 19.5, 1.2), AZUL)
    pintar(t, retangulo(40, 12, 47, 19, 1.5), GRAFITE)
    pintar(t, curva([(47, 15.5), (50, 15.5), (50, 9)], 1.6), ESCURO)
    return t


def forno(com_sensor):
    t = Tela()
    if com_sensor:
        haste(t, 19, 4, 19, 26, 3.5)
        pintar(t, curva([(19, 4), (19, 1), (27, 2)], 1.6), ESCURO)
        pintar(t, traco(27, 2, 34, 2, 1.6), ESCURO)
    pintar(t, retangulo(5, 18, 45, 47, 3), AZUL)
    pintar(t, retangulo(9, 14, 41, 20, 1.5), ACO)
    for x in (16, 25, 34):
        pintar(t, circulo(x, 17, 1.8), ESCURO)
    pintar(t, retangulo(10, 25, 40, 34, 1.5), (16, 24, 32))
    mostrador(t, "150", 15.5, 27, 3.6, 5.2, 1.1, LARANJA, 7)
    for i in range(3):
        pintar(t, retangulo(12 + i * 10, 38, 18 + i * 10, 42, 1), ACO_CLARO)
    if not com_sensor:
        for x in (14, 25, 36):
            pintar(t, curva([(x, 12), (x - 2.5, 8), (x, 4)], 1.3), LARANJA)
    return t


def sensor_no_forno():
    return forno(com_sensor=True)


def transmissor_pressao():
    t = Tela()
    bocal_rosqueado(t, 25, 38, 49)
    pintar(t, retangulo(16, 9, 34, 39, 4), GRAFITE)
    pintar(t, retangulo(17.5, 10.5, 32.5, 37.5, 3), ACO)
    pintar(t, retangulo(17.5, 20, 32.5, 28, 0), AZUL)
    pintar(t, traco(20, 24, 30, 24, 1.1), BRANCO)
    pintar(t, retangulo(21, 3, 29, 10, 1.5), ESCURO)
    pintar(t, curva([(25, 3), (25, 0), (33, 1)], 1.8), ESCURO)
    return t


def sonda(fios, cabeca=False, cabo_manual=False):
    """A probe lying from the lower left (tip) to the upper right (connection)."""
    t = Tela()
    haste(t, 6, 44, 28 if cabeca else 30, 22 if cabeca else 20, 5)
    pintar(t, circulo(6.2, 43.8, 2.2), LARANJA)
    if cabeca:
        pintar(t, retangulo(23, 10, 37, 26, 3.5), AZUL)
        pintar(t, retangulo(26, 13, 34, 17, 1.2), AZUL_CLARO)
        base_x, base_y = 37, 17
    elif cabo_manual:
        pintar(t, traco(28, 22, 37, 13, 8), ESCURO)
        pintar(t, traco(30, 20, 35, 15, 3), GRAFITE)
        base_x, base_y = 38, 12
    else:
        pintar(t, traco(28, 22, 33, 17, 6.5), ACO)
        base_x, base_y = 33, 17
    for i, cor in enumerate(fios):
        desvio = (i - (len(fios) - 1) / 2.0) * 4.2
        trajeto = [(base_x, base_y + desvio * 0.3), (base_x + 6, base_y - 3 + desvio),
                   (47.5, base_y + 3 + desvio * 1.5)]
        pintar(t, curva(trajeto, 3.0), GRAFITE)
        pintar(t, curva(trajeto, 1.9), cor)
    return t


def termopar():
    return sonda([VERDE, BRANCO])


def termorresistencia():
    return sonda([VERMELHO, VERMELHO, BRANCO], cabeca=True)


def calibrador(cor_corpo, mostrador_texto):
    t = Tela()
    pintar(t, circulo(18, 4.5, 2.6), VERMELHO)
    pintar(t, circulo(32, 4.5, 2.6), ESCURO)
    pintar(t, retangulo(9, 5, 41, 49, 5), cor_corpo)
    pintar(t, retangulo(11.5, 7.5, 38.5, 46.5, 3.5), ESCURO)
    pintar(t, retangulo(13.5, 10, 36.5, 23, 1.5), LCD)
    mostrador(t, mostrador_texto, 16, 12.5, 3.6, 7.5, 1.2, ESCURO, 6.2)
    for linha in range(3):
        for coluna in range(3):
            cor = LARANJA if (linha, coluna) == (2, 2) else ACO
            x, y = 14.5 + coluna * 7.5, 27 + linha * 6
            pintar(t, retangulo(x, y, x + 5.5, y + 4, 1), cor)
    return t


def calibrador_bancada():
    t = Tela()
    pintar(t, retangulo(3, 10, 47, 44, 4), AZUL)
    pintar(t, retangulo(5.5, 12.5, 44.5, 41.5, 3), ESCURO)
    pintar(t, retangulo(8, 15, 33, 32, 1.5), LCD)
    mostrador(t, "12.0", 10.5, 17, 3.2, 5, 1.0, ESCURO, 5.8)
    mostrador(t, "100", 12, 25, 3.2, 5, 1.0, ESCURO, 5.8)
    for i, cor in enumerate((VERMELHO, ESCURO, VERMELHO, ESCURO)):
        pintar(t, circulo(38.5, 17 + i * 5.2, 1.9), cor)
    for i in range(4):
        pintar(t, retangulo(8 + i * 6.5, 35, 12.5 + i * 6.5, 38.5, 1), ACO)
    return t


def forno_padrao():
    return forno(com_sensor=False)


# id, description and drawing of each built-in instrument type
TIPOS = [
    (1, "Manômetro de pressão analógico", manometro_analogico),
    (2, "Indicador de temperatura", indicador_temperatura),
    (3, "Transmissor de temperatura", transmissor_temperatura),
    (4, "Sensor de temperatura", sensor_no_forno),
    (5, "Transmissor de pressão", transmissor_pressao),
    (6, "Termopar", termopar),
    (7, "Termorresistência", termorresistencia),
    (8, "Manômetro de pressão digital", manometro_digital),
]

# file name and drawing of each standard model (modelo ids 1 to 6)
MODELOS = [
    ("modelo_kestro_100.png", lambda: calibrador(LARANJA, "25.0")),
    ("modelo_kestro_200.png", lambda: calibrador(AZUL_CLARO, "4.00")),
    ("modelo_kestro_vortal.png", calibrador_bancada),
    ("modelo_forno_lumic.png", forno_padrao),
    ("modelo_termopar.png", lambda: sonda([VERDE, BRANCO], cabo_manual=True)),
    ("modelo_termorresistencia.png", lambda: sonda([VERMELHO, VERMELHO, BRANCO], cabo_manual=True)),
]

INICIO = "-- Pictures of the built-in types, generated by scripts/make_seed_pictures.py."
FIM = "-- End of the generated pictures."


def sql_das_figuras(figuras):
    linhas = [INICIO]
    for id_tipo, descricao, png in figuras:
        texto = base64.b64encode(png).decode("ascii")
        linhas.append(f"-- {descricao}")
        linhas.append(f"UPDATE tipo SET img_base64 = '{texto}' WHERE id = {id_tipo};")
    linhas.append(FIM)
    return "\n".join(linhas) + "\n"


def substituir_bloco(caminho, bloco):
    with open(caminho, encoding="utf-8") as f:
        conteudo = f.read()
    inicio = conteudo.find(INICIO)
    fim = conteudo.find(FIM)
    if inicio < 0 or fim < inicio:
        sys.exit(f"{caminho}: picture block markers not found")
    fim += len(FIM) + 1
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(conteudo[:inicio] + bloco + conteudo[fim:])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--write", metavar="FILE", help="replace the picture block of FILE")
    parser.add_argument("--png-dir", metavar="DIR", help="also write the pictures as PNG files")
    args = parser.parse_args()

    figuras = [(i, d, desenho().png()) for i, d, desenho in TIPOS]
    if args.png_dir:
        os.makedirs(args.png_dir, exist_ok=True)
        for i, _, png in figuras:
            with open(os.path.join(args.png_dir, f"tipo_{i}.png"), "wb") as f:
                f.write(png)
        for nome, desenho in MODELOS:
            with open(os.path.join(args.png_dir, nome), "wb") as f:
                f.write(desenho().png())
    bloco = sql_das_figuras(figuras)
    if args.write:
        substituir_bloco(args.write, bloco)
    else:
        sys.stdout.write(bloco)


if __name__ == "__main__":
    main()
