export default {
  "Impaginazione in corso…":
    "正在排版…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} 页 · 如需 PDF，请在打印窗口中选择“另存为 PDF”",
  "Impaginazione non riuscita":
    "排版失败",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b：提交论文所需的存档格式",
  "Salva PDF/A":
    "保存 PDF/A",
  "Stampa / Salva PDF":
    "打印 / 保存 PDF",
  "Chiudi anteprima":
    "关闭预览",
  "Stampa":
    "打印",
} satisfies Record<string, string>;
