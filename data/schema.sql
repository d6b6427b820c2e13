-- Main database of Termovix CMS (CalibracaoDB.db): every table the program uses.
-- Ids and references are INTEGER, so that joins and comparisons with numbers work
-- by type affinity; numbers are kept as TEXT with a decimal point, dates as TEXT
-- dd/MM/yyyy and pictures as TEXT holding Base64 PNG data.
--
-- Two things are left out on purpose, because the start-up upgrade adds them to
-- every installation, old or new: the column multicalibracoes.tipo_multicalibracao
-- and the ranges 799-802 (NTC/PTC of the temperature indicator). Shipping them here
-- would leave the upgrade untested on a fresh installation.

-- Users and access -------------------------------------------------------------

CREATE TABLE situacao (
    id INTEGER PRIMARY KEY,
    descricao TEXT
);

CREATE TABLE usuario (
    id INTEGER PRIMARY KEY,
    id_situacao INTEGER,
    nome TEXT UNIQUE,
    senha TEXT,
    notificar TEXT,
    nome_completo TEXT,
    cargo TEXT,
    assinatura_base64 TEXT
);

CREATE TABLE acesso (
    id_usuario INTEGER,
    nv_instrumento INTEGER
);

CREATE TABLE lembrar_me (
    id_usuario INTEGER
);

-- Customers ---------------------------------------------------------------------

CREATE TABLE tipo_pessoa (
    id INTEGER PRIMARY KEY,
    descricao TEXT
);

CREATE TABLE cliente (
    id INTEGER PRIMARY KEY,
    id_situacao INTEGER,
    nome TEXT,
    data_cadastro TEXT,
    id_tipo_pessoa INTEGER,
    cpf_cnpj TEXT,
    rg_inscricao_estadual TEXT,
    email TEXT,
    cep TEXT,
    endereco TEXT,
    telefone1 TEXT,
    telefone2 TEXT
);

-- Instrument types, units and ranges ----------------------------------------------

CREATE TABLE tipo (
    id INTEGER PRIMARY KEY,
    descricao TEXT,
    img_base64 TEXT,
    automacao INTEGER,
    endereco TEXT
);

CREATE TABLE textos (
    id_tipo INTEGER,
    proc_scrl TEXT,
    res_scrl TEXT,
    res2_scrl TEXT,
    res3_scrl TEXT,
    not_ent TEXT
);

-- Unit names are looked up by name everywhere, so two units may not share one.
CREATE TABLE unidade (
    id INTEGER PRIMARY KEY,
    nome TEXT UNIQUE
);

CREATE TABLE faixa (
    id INTEGER PRIMARY KEY,
    nome TEXT,
    id_tipo INTEGER,
    id_unidade INTEGER,
    minimo TEXT,
    maximo TEXT
);

CREATE TABLE codigo_a (
    id_faixa INTEGER,
    parametro TEXT
);

CREATE TABLE conector (
    id INTEGER PRIMARY KEY,
    descricao TEXT
);

-- Instruments under calibration --------------------------------------------------

CREATE TABLE status (
    id INTEGER PRIMARY KEY,
    descricao TEXT
);

CREATE TABLE tipo_data (
    id INTEGER PRIMARY KEY,
    descricao TEXT
);

CREATE TABLE instrumento (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    identificacao TEXT,
    data_cadastro TEXT,
    fabricante TEXT,
    n_serie TEXT,
    localizacao TEXT,
    observacoes TEXT,
    ultima_calibracao TEXT,
    proxima_calibracao TEXT,
    proxima_notificacao TEXT,
    qtd_periodicidade INTEGER,
    tipo_data_periodicidade INTEGER,
    qtd_notificar INTEGER,
    tipo_data_notificar INTEGER,
    id_status INTEGER,
    id_tipo INTEGER,
    id_cliente INTEGER,
    id_faixa INTEGER,
    id_situacao INTEGER,
    quatro_ma TEXT,
    vinte_ma TEXT,
    parametro1 TEXT,
    parametro2 TEXT,
    comprimento TEXT,
    diametro TEXT,
    modelo TEXT,
    tipo_sensor TEXT,
    resolucao_sensor TEXT,
    probe_auxiliar INTEGER
);

CREATE TABLE ponto (
    id INTEGER PRIMARY KEY,
    valor TEXT,
    tolerancia TEXT,
    resolucao TEXT,
    id_instrumento INTEGER,
    id_faixa INTEGER,
    corrente TEXT
);

-- "desc" is an SQL keyword: statements must write the column name quoted.
CREATE TABLE padrao_x_instrumento (
    id_padrao INTEGER,
    id_instrumento INTEGER,
    "desc" TEXT
);

-- Reference standards -------------------------------------------------------------

CREATE TABLE modelo (
    id INTEGER PRIMARY KEY,
    descricao TEXT
);

CREATE TABLE padrao_instrumentos (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    identificacao TEXT,
    data_cadastro TEXT,
    fabricante TEXT,
    n_serie TEXT,
    localizacao TEXT,
    observacoes TEXT,
    proxima_notificacao TEXT,
    id_modelo INTEGER,
    id_situacao INTEGER,
    id_status INTEGER,
    chk_mod_pressao TEXT,
    chk_mod_cp1 TEXT,
    chk_mod_cp2 TEXT,
    incerteza_cp1 TEXT,
    incerteza_cp2 TEXT,
    tipo TEXT,
    qtd_fios TEXT,
    comp TEXT,
    diam TEXT,
    desc_compl TEXT,
    probe_auxiliar TEXT,
    mod_for TEXT,
    ver_for TEXT
);

CREATE TABLE rastreabilidade (
    id_pad INTEGER,
    nome_esp TEXT,
    identificacao TEXT,
    ultima_calibracao TEXT,
    validade TEXT,
    num_cert TEXT,
    rastr TEXT
);

-- Calibrator uncertainty parameters --------------------------------------------------

CREATE TABLE in_out (
    id INTEGER PRIMARY KEY,
    descricao TEXT
);

CREATE TABLE faixa_pad_cal_sg (
    id INTEGER PRIMARY KEY,
    id_modelo INTEGER,
    desc_faixa TEXT,
    id_unidade INTEGER,
    resolucao TEXT,
    minimo TEXT,
    maximo TEXT,
    id_in_out INTEGER
);

CREATE TABLE ponto_pad_cal_sg (
    id INTEGER PRIMARY KEY,
    vr TEXT,
    vi TEXT,
    erro TEXT,
    incerteza TEXT,
    veff TEXT,
    fator_k TEXT,
    id_faixa_pad_cal_sg INTEGER
);

-- Multicalibration ----------------------------------------------------------------------

CREATE TABLE multicalibracoes (
    id INTEGER PRIMARY KEY,
    nome TEXT,
    unidade TEXT,
    tempo TEXT,
    estabilizacao TEXT,
    temperatura_estabilizacao TEXT,
    ponto_final TEXT,
    sensor_padrao INTEGER,
    junta_fria_sensor_padrao TEXT,
    forno_padrao INTEGER,
    lado_forno TEXT,
    modelo_forno TEXT,
    calibrador_padrao INTEGER
);

CREATE TABLE multicalibracoes_pontos (
    id_multicalibracoes INTEGER,
    ordem INTEGER,
    ponto TEXT
);

CREATE TABLE multicalibracoes_sensores (
    multicalibracoes_id INTEGER,
    sensor_id INTEGER,
    junta_fria TEXT,
    canal INTEGER
);

CREATE TABLE multicalibracao_x_sensor (
    id_padrao INTEGER,
    id_sensor INTEGER
);

-- Notifications dismissed by the users ----------------------------------------------------

CREATE TABLE notificacoes (
    id_instrumento INTEGER,
    id_usuario INTEGER
);

CREATE TABLE notificacoes_padroes (
    id_instrumento INTEGER,
    id_usuario INTEGER,
    nome_esp TEXT
);

-- Certificate preferences (exactly one row) and the window theme ------------------------

CREATE TABLE preferencias_certificado (
    contador INTEGER,
    prefixo TEXT,
    sufixo TEXT,
    nome_emissor TEXT,
    endereco_emissor TEXT,
    informacao1_emissor TEXT,
    informacao2_emissor TEXT,
    logo_base64 TEXT,
    pasta TEXT,
    pasta_backup TEXT,
    first_time TEXT
);

CREATE TABLE tema (
    nome TEXT
);
