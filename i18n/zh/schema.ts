export default {
  "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…": "开始写作，或粘贴来自 Word、PDF 或网页的文本…",
} satisfies Record<string, string>;
