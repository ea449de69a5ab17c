export default {
  "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…": "Start writing, or paste text from Word, a PDF or a web page…",
} satisfies Record<string, string>;
