export default {
  "Impaginazione in corso…":
    "ページを組版中…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} ページ · PDF にするには印刷画面で「PDF として保存」を選んでください",
  "Impaginazione non riuscita":
    "組版に失敗しました",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b：論文の提出に求められる保存用形式",
  "Salva PDF/A":
    "PDF/A を保存",
  "Stampa / Salva PDF":
    "印刷 / PDF を保存",
  "Chiudi anteprima":
    "プレビューを閉じる",
  "Stampa":
    "印刷",
} satisfies Record<string, string>;
