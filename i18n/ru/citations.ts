export default {
  "Umanistico italiano (note)": "Итальянский гуманитарный (сноски)",
  "Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza.": "Ссылки в подстрочных сносках, с Ivi и Ibidem. Распространён в филологии, истории, философии и праве.",
  "Chicago (note e bibliografia)": "Чикаго (сноски и библиография)",
  "Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione.": "Подстрочные сноски в стиле Чикаго, 17-е изд., с краткой формой после первой ссылки.",
  "APA 7 (autore-data)": "APA 7 (автор–год)",
  "(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione.": "(Rossi, 2020, p. 23). Распространён в психологии, социальных науках, экономике и педагогике.",
  "MLA 9 (autore-pagina)": "MLA 9 (автор–страница)",
  "(Rossi 23). Diffuso negli studi linguistici e letterari.": "(Rossi 23). Распространён в лингвистике и литературоведении.",
  "ISO 690 (autore-data)": "ISO 690 (автор–год)",
  "(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane.": "(Rossi, 2020, p. 23) с библиографией по стандарту ISO 690, который используют многие итальянские библиотеки.",
  "Senza autore": "Без автора",
} satisfies Record<string, string>;
