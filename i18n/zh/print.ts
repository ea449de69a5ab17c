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
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A 已保存：可用于存档和提交",
  "PDF/A non riuscito: {msg}":
    "PDF/A 失败：{msg}",
  "PDF/A in due passi":
    "分两步生成 PDF/A",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "点击“打印 / 保存 PDF”，用“另存为 PDF”保存文件。",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "然后在这里选择该文件：Folium 会将其转换为 PDF/A 并询问保存位置。",
  "Scegli il PDF salvato…":
    "选择已保存的 PDF…",
  "Il file non è un PDF leggibile":
    "该文件不是可读取的 PDF",
} satisfies Record<string, string>;
