export default {
  "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…": "Beginnen Sie zu schreiben oder fügen Sie Text aus Word, einem PDF oder einer Webseite ein…",
} satisfies Record<string, string>;
