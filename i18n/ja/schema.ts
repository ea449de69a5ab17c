export default {
  "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…": "書き始めるか、Word、PDF、ウェブページのテキストを貼り付けてください…",
} satisfies Record<string, string>;
