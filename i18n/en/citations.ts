export default {
  "Umanistico italiano (note)": "Italian humanities (notes)",
  "Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza.": "Citations in footnotes, with Ivi and Ibidem. Common in literature, history, philosophy and law.",
  "Chicago (note e bibliografia)": "Chicago (notes and bibliography)",
  "Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione.": "Footnotes in Chicago 17th ed. style, with a short form after the first citation.",
  "APA 7 (autore-data)": "APA 7 (author-date)",
  "(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione.": "(Rossi, 2020, p. 23). Common in psychology, social sciences, economics and education.",
  "MLA 9 (autore-pagina)": "MLA 9 (author-page)",
  "(Rossi 23). Diffuso negli studi linguistici e letterari.": "(Rossi 23). Common in language and literary studies.",
  "ISO 690 (autore-data)": "ISO 690 (author-date)",
  "(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane.": "(Rossi, 2020, p. 23) with a bibliography following the ISO 690 standard, used by many Italian libraries.",
  "Senza autore": "No author",
} satisfies Record<string, string>;
