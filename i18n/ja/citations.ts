export default {
  "Umanistico italiano (note)": "イタリア人文系（脚注）",
  "Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza.": "脚注で引用し、Ivi と Ibidem を使います。文学、歴史、哲学、法学で一般的です。",
  "Chicago (note e bibliografia)": "シカゴ（注と参考文献）",
  "Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione.": "シカゴ第17版スタイルの脚注。初回の引用以降は短縮形になります。",
  "APA 7 (autore-data)": "APA 7（著者・年）",
  "(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione.": "(Rossi, 2020, p. 23)。心理学、社会科学、経済学、教育学で一般的です。",
  "MLA 9 (autore-pagina)": "MLA 9（著者・ページ）",
  "(Rossi 23). Diffuso negli studi linguistici e letterari.": "(Rossi 23)。言語学・文学研究で一般的です。",
  "ISO 690 (autore-data)": "ISO 690（著者・年）",
  "(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane.": "(Rossi, 2020, p. 23)。参考文献は ISO 690 規格に従い、多くのイタリアの図書館で使われています。",
  "Senza autore": "著者なし",
} satisfies Record<string, string>;
