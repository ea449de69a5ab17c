export default {
  "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…": "ابدأ الكتابة، أو الصق نصًا من Word أو PDF أو صفحة ويب…",
} satisfies Record<string, string>;
