// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Capítulo",
  "Documenti":
    "Documentos",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "El PDF no contiene texto (es un escaneo): crea la tesis y adjúntalo como páginas bloqueadas",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "El PDF está protegido con contraseña: ábrelo, guárdalo sin protección y vuelve a intentarlo",
  "Il file non è un documento Word leggibile":
    "El archivo no es un documento de Word legible",
  "Il file è troppo grande per essere importato":
    "El archivo es demasiado grande para importarlo",
  "Immagine importata":
    "Imagen importada",
  "Premessa":
    "Premisa",
} satisfies Record<string, string>;
