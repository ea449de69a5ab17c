export default {
  "Tutte le figure hanno una licenza valida":
    "У всех рисунков есть действующая лицензия",
  "{n} figure con licenza da verificare":
    "Рисунков с непроверенной лицензией: {n}",
  "Tutti i rimandi interni sono validi":
    "Все внутренние ссылки действительны",
  "{n} rimandi interni non validi":
    "Недействительных внутренних ссылок: {n}",
  "Tutte le citazioni hanno la loro fonte":
    "У всех цитат есть источник",
  "{n} citazioni di fonti eliminate":
    "Цитат удалённых источников: {n}",
  "Nessun capitolo vuoto":
    "Пустых глав нет",
  "Capitoli quasi vuoti: {list}":
    "Почти пустые главы: {list}",
  "Frontespizio completo":
    "Титульный лист заполнен",
  "Dati del frontespizio mancanti: {list}":
    "Не заполнено на титульном листе: {list}",
  "titolo":
    "название",
  "candidato/a":
    "автор",
  "università":
    "университет",
  "relatore":
    "научный руководитель",
  "C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.":
    "Есть один пункт для проверки. Можно сначала исправить его или продолжить.",
  "Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.":
    "Пунктов для проверки: {n}. Можно сначала исправить их или продолжить.",
} satisfies Record<string, string>;
