export default {
  "Umanistico italiano (note)": "الأسلوب الإنساني الإيطالي (حواشٍ)",
  "Citazioni in nota a piè di pagina, con Ivi e Ibidem. Diffuso in lettere, storia, filosofia, giurisprudenza.": "الاستشهادات في حواشٍ أسفل الصفحة، مع Ivi وIbidem. شائع في الآداب والتاريخ والفلسفة والقانون.",
  "Chicago (note e bibliografia)": "شيكاغو (حواشٍ ومراجع)",
  "Note a piè di pagina in stile Chicago 17ª ed., con forma breve dopo la prima citazione.": "حواشٍ أسفل الصفحة بأسلوب شيكاغو، الطبعة 17، مع صيغة مختصرة بعد الاستشهاد الأول.",
  "APA 7 (autore-data)": "APA 7 (المؤلف-السنة)",
  "(Rossi, 2020, p. 23). Diffuso in psicologia, scienze sociali, economia, scienze della formazione.": "(Rossi, 2020, p. 23). شائع في علم النفس والعلوم الاجتماعية والاقتصاد وعلوم التربية.",
  "MLA 9 (autore-pagina)": "MLA 9 (المؤلف-الصفحة)",
  "(Rossi 23). Diffuso negli studi linguistici e letterari.": "(Rossi 23). شائع في الدراسات اللغوية والأدبية.",
  "ISO 690 (autore-data)": "ISO 690 (المؤلف-السنة)",
  "(Rossi, 2020, p. 23) con bibliografia secondo la norma ISO 690, usata da molte biblioteche italiane.": "(Rossi, 2020, p. 23) مع قائمة مراجع وفق معيار ISO 690 الذي تعتمده مكتبات إيطالية كثيرة.",
  "Senza autore": "بلا مؤلف",
} satisfies Record<string, string>;
