export default {
  "Umanistico italiano (note)": "意大利人文学科（脚注）",
  "Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza.": "以脚注引用，使用 Ivi 和 Ibidem。常见于文学、历史、哲学和法学。",
  "Chicago (note e bibliografia)": "芝加哥（注释与参考文献）",
  "Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione.": "芝加哥格式第 17 版脚注，首次引用后使用简略形式。",
  "APA 7 (autore-data)": "APA 7（作者-年份）",
  "(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione.": "(Rossi, 2020, p. 23)。常见于心理学、社会科学、经济学和教育学。",
  "MLA 9 (autore-pagina)": "MLA 9（作者-页码）",
  "(Rossi 23). Diffuso negli studi linguistici e letterari.": "(Rossi 23)。常见于语言和文学研究。",
  "ISO 690 (autore-data)": "ISO 690（作者-年份）",
  "(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane.": "(Rossi, 2020, p. 23)，参考文献遵循 ISO 690 标准，许多意大利图书馆采用。",
  "Senza autore": "无作者",
} satisfies Record<string, string>;
