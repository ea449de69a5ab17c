export default {
  "Umanistico italiano (note)": "Humanístico italiano (notas)",
  "Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza.": "Citas en notas a pie de página, con Ivi e Ibidem. Habitual en letras, historia, filosofía y derecho.",
  "Chicago (note e bibliografia)": "Chicago (notas y bibliografía)",
  "Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione.": "Notas a pie de página en estilo Chicago 17.ª ed., con forma abreviada tras la primera cita.",
  "APA 7 (autore-data)": "APA 7 (autor-fecha)",
  "(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione.": "(Rossi, 2020, p. 23). Habitual en psicología, ciencias sociales, economía y ciencias de la educación.",
  "MLA 9 (autore-pagina)": "MLA 9 (autor-página)",
  "(Rossi 23). Diffuso negli studi linguistici e letterari.": "(Rossi 23). Habitual en estudios lingüísticos y literarios.",
  "ISO 690 (autore-data)": "ISO 690 (autor-fecha)",
  "(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane.": "(Rossi, 2020, p. 23) con bibliografía según la norma ISO 690, usada por muchas bibliotecas italianas.",
  "Senza autore": "Sin autor",
} satisfies Record<string, string>;
