export default {
  "Umanistico italiano (note)": "Italienisch geisteswissenschaftlich (Fußnoten)",
  "Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza.": "Zitate in Fußnoten, mit Ivi und Ibidem. Verbreitet in Literaturwissenschaft, Geschichte, Philosophie und Rechtswissenschaft.",
  "Chicago (note e bibliografia)": "Chicago (Fußnoten und Bibliografie)",
  "Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione.": "Fußnoten im Chicago-Stil, 17. Aufl., mit Kurzform nach dem ersten Zitat.",
  "APA 7 (autore-data)": "APA 7 (Autor-Jahr)",
  "(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione.": "(Rossi, 2020, S. 23). Verbreitet in Psychologie, Sozialwissenschaften, Wirtschaft und Erziehungswissenschaften.",
  "MLA 9 (autore-pagina)": "MLA 9 (Autor-Seite)",
  "(Rossi 23). Diffuso negli studi linguistici e letterari.": "(Rossi 23). Verbreitet in Sprach- und Literaturwissenschaft.",
  "ISO 690 (autore-data)": "ISO 690 (Autor-Jahr)",
  "(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane.": "(Rossi, 2020, S. 23) mit Literaturverzeichnis nach der Norm ISO 690, die viele italienische Bibliotheken verwenden.",
  "Senza autore": "Ohne Autor",
} satisfies Record<string, string>;
