// The fixed words the system writes into a thesis. They follow the language the
// thesis (or a translated rendition of it) is written in, never the interface.

export const DOCUMENT_LANGUAGES = ["it", "en", "de", "es", "fr", "pt", "zh", "ja", "ru", "ar"] as const;
export type DocumentLanguage = (typeof DOCUMENT_LANGUAGES)[number];

type Row = Readonly<Record<DocumentLanguage, string>>;

function row(...texts: [string, string, string, string, string, string, string, string, string, string]): Row {
  const out = {} as Record<DocumentLanguage, string>;
  DOCUMENT_LANGUAGES.forEach((lang, i) => {
    out[lang] = texts[i] as string;
  });
  return out;
}

//                       it, en, de, es, fr, pt, zh, ja, ru, ar
export const DocumentLabels = {
  chapter: row("Capitolo", "Chapter", "Kapitel", "Capítulo", "Chapitre", "Capítulo", "第", "第", "Глава", "الفصل"),
  contents: row("Indice", "Contents", "Inhaltsverzeichnis", "Índice", "Table des matières", "Sumário", "目录", "目次", "Содержание", "المحتويات"),
  acknowledgements: row("Ringraziamenti", "Acknowledgements", "Danksagung", "Agradecimientos", "Remerciements", "Agradecimentos", "致谢", "謝辞", "Благодарности", "شكر وتقدير"),
  bibliography: row("Bibliografia", "Bibliography", "Literaturverzeichnis", "Bibliografía", "Bibliographie", "Referências", "参考文献", "参考文献", "Список литературы", "المراجع"),
  fig: row("Fig.", "Fig.", "Abb.", "Fig.", "Fig.", "Fig.", "图", "図", "Рис.", "شكل"),
  section: row("§", "§", "§", "§", "§", "§", "§", "§", "§", "§"),
  supervisor: row("Relatore", "Supervisor", "Betreuer/in", "Director/a", "Directeur/trice", "Orientador/a", "指导教师", "指導教員", "Научный руководитель", "المشرف"),
  coSupervisor: row("Correlatore", "Co-supervisor", "Zweitbetreuer/in", "Codirector/a", "Codirecteur/trice", "Coorientador/a", "副导师", "副指導教員", "Соруководитель", "المشرف المشارك"),
  candidate: row("Candidato/a", "Candidate", "Verfasser/in", "Autor/a", "Candidat/e", "Autor/a", "作者", "著者", "Автор", "الطالب/ة"),
  studentId: row("Matricola", "Student ID", "Matrikelnummer", "N.º de matrícula", "Numéro d’étudiant", "Matrícula", "学号", "学籍番号", "Номер зачётной книжки", "الرقم الجامعي"),
  academicYear: row("Anno accademico", "Academic year", "Studienjahr", "Curso académico", "Année universitaire", "Ano letivo", "学年", "学年度", "Учебный год", "العام الأكاديمي"),
  degreeIn: row("Corso di laurea in", "Degree in", "Studiengang", "Grado en", "Master en", "Curso de", "专业", "専攻", "Направление", "تخصص"),
  links: row("Collegamenti", "Links", "Links", "Enlaces", "Liens", "Links", "链接", "リンク", "Ссылки", "الروابط"),
  video: row("Video", "Video", "Video", "Vídeo", "Vidéo", "Vídeo", "视频", "動画", "Видео", "فيديو"),
  brokenRef: row("rimando non valido", "invalid reference", "ungültiger Verweis", "referencia no válida", "renvoi non valide", "referência inválida", "无效引用", "無効な参照", "неверная ссылка", "إحالة غير صالحة"),
  deletedSource: row("fonte eliminata", "deleted source", "gelöschte Quelle", "fuente eliminada", "source supprimée", "fonte excluída", "已删除的文献", "削除された文献", "удалённый источник", "مصدر محذوف"),
  page: row("p.", "p.", "S.", "p.", "p.", "p.", "第", "p.", "с.", "ص."),
  pages: row("pp.", "pp.", "S.", "pp.", "p.", "p.", "第", "pp.", "с.", "ص."),
  ivi: row("Ivi", "Ibid.", "Ebd.", "Ibid.", "Ibid.", "Ibid.", "同上", "同上", "Там же", "المرجع نفسه"),
  ibidem: row("Ibidem", "Ibid.", "Ebd.", "Ibidem", "Ibidem", "Ibidem", "同上", "同上", "Там же", "المرجع نفسه"),
  editedBy: row("a cura di", "edited by", "hrsg. von", "ed.", "sous la dir. de", "org.", "编", "編", "под ред.", "تحرير"),
  accessed: row("consultato il", "accessed", "abgerufen am", "consultado el", "consulté le", "acesso em", "访问于", "閲覧日", "дата обращения", "تاريخ الاطلاع"),
  in: row("in", "in", "in", "en", "dans", "in", "载于", "所収", "в", "في"),
  and: row("e", "and", "und", "y", "et", "e", "和", "・", "и", "و"),
  noDate: row("s.d.", "n.d.", "o. J.", "s. f.", "s. d.", "s.d.", "无日期", "日付なし", "б. г.", "د.ت."),
  thesis: row("tesi", "thesis", "Abschlussarbeit", "tesis", "thèse", "tese", "学位论文", "学位論文", "диссертация", "أطروحة"),
  edition: row("ed.", "ed.", "Aufl.", "ed.", "éd.", "ed.", "版", "版", "изд.", "ط."),
  online: row("online", "online", "online", "en línea", "en ligne", "on-line", "在线", "オンライン", "онлайн", "على الإنترنت"),
  introduction: row("Introduzione", "Introduction", "Einleitung", "Introducción", "Introduction", "Introdução", "引言", "序論", "Введение", "مقدمة"),
  firstChapter: row("Primo capitolo", "First chapter", "Erstes Kapitel", "Primer capítulo", "Premier chapitre", "Primeiro capítulo", "第一章", "第一章", "Первая глава", "الفصل الأول"),
  conclusions: row("Conclusioni", "Conclusions", "Fazit", "Conclusiones", "Conclusions", "Conclusões", "结论", "結論", "Заключение", "الخاتمة"),
  approved: row("Approvato", "Approved", "Genehmigt", "Aprobado", "Approuvé", "Aprovado", "已批准", "承認済み", "Утверждено", "معتمد"),
  pageOf: row(
    "pagina {i} di {n}",
    "page {i} of {n}",
    "Seite {i} von {n}",
    "página {i} de {n}",
    "page {i} sur {n}",
    "página {i} de {n}",
    "第 {i} 页，共 {n} 页",
    "{n} ページ中 {i} ページ",
    "страница {i} из {n}",
    "الصفحة {i} من {n}",
  ),
  attachedOriginal: row(
    "Documento originale allegato e non modificato",
    "Original document attached, unmodified",
    "Originaldokument, unverändert beigefügt",
    "Documento original adjunto, sin modificar",
    "Document original joint, non modifié",
    "Documento original anexado, sem alterações",
    "原始文件附件，未经修改",
    "原本を添付（改変なし）",
    "Оригинал документа приложен без изменений",
    "المستند الأصلي مرفق دون تعديل",
  ),
  linksIntro: row(
    "Inquadra un codice con la fotocamera del telefono per aprire il collegamento. Il numero corrisponde al richiamo nel testo.",
    "Scan a code with your phone camera to open the link. The number matches the reference in the text.",
    "Scannen Sie einen Code mit der Handykamera, um den Link zu öffnen. Die Nummer entspricht dem Verweis im Text.",
    "Escanea un código con la cámara del móvil para abrir el enlace. El número corresponde a la llamada en el texto.",
    "Scannez un code avec l’appareil photo du téléphone pour ouvrir le lien. Le numéro correspond à l’appel dans le texte.",
    "Leia um código com a câmera do celular para abrir o link. O número corresponde à chamada no texto.",
    "用手机相机扫描二维码即可打开链接。编号与正文中的标注对应。",
    "スマートフォンのカメラでコードを読み取るとリンクが開きます。番号は本文中の記号に対応します。",
    "Отсканируйте код камерой телефона, чтобы открыть ссылку. Номер соответствует отметке в тексте.",
    "امسح الرمز بكاميرا الهاتف لفتح الرابط. يطابق الرقم الإشارة في النص.",
  ),
} as const satisfies Record<string, Row>;

export type DocumentLabelKey = keyof typeof DocumentLabels;

function isDocumentLanguage(code: string): code is DocumentLanguage {
  return (DOCUMENT_LANGUAGES as readonly string[]).includes(code);
}

/**
 * Regional variants share their base language's words ("pt-BR" writes like "pt");
 * a language without its own column is written in English, which more readers
 * of an unfamiliar thesis language will follow than Italian.
 */
export function documentLabel(lang: string | null | undefined, key: DocumentLabelKey): string {
  const base = (lang || "it").split("-")[0] ?? "";
  return DocumentLabels[key][isDocumentLanguage(base) ? base : "en"];
}
