export default {
  "Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web": "请输入 DOI（10.xxxx/…）、ISBN 或网址",
  "ISBN non trovato": "未找到 ISBN",
  "ISBN non trovato: compila i dati a mano.": "未找到 ISBN：请手动填写信息。",
  "Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.": "查找失败（{msg}）。请检查标识符或手动填写。",
  "Risposta del servizio non valida": "服务返回了无法读取的应答",
} satisfies Record<string, string>;
