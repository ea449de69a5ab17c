export default {
  "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…": "Empieza a escribir o pega texto de Word, de un PDF o de una página web…",
} satisfies Record<string, string>;
