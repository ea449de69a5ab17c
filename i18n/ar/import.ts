// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "فصل",
  "Documenti":
    "المستندات",
  "Il file non è un documento Word leggibile":
    "الملف ليس مستند Word قابلًا للقراءة",
  "Il file è troppo grande per essere importato":
    "الملف كبير جدًا لاستيراده",
  "Immagine importata":
    "صورة مستوردة",
  "Premessa":
    "تمهيد",
} satisfies Record<string, string>;
