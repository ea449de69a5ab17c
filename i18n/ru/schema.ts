export default {
  "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…": "Начните писать или вставьте текст из Word, PDF или с веб-страницы…",
} satisfies Record<string, string>;
