// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Chapter",
  "Documenti":
    "Documents",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "The PDF contains no text (it is a scan): create the thesis and attach it as locked pages",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "The PDF is password-protected: open it and save it without protection, then try again",
  "Il file non è un documento Word leggibile":
    "The file is not a readable Word document",
  "Il file è troppo grande per essere importato":
    "The file is too large to import",
  "Immagine importata":
    "Imported image",
  "Premessa":
    "Preface",
} satisfies Record<string, string>;
