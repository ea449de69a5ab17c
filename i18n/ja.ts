export default {
  "Avvisami quando esce una nuova versione":
    "新しいバージョンが出たら知らせる",
  "Chiudi":
    "閉じる",
  "Funzione disponibile solo nell’app desktop":
    "この機能はデスクトップアプリでのみ利用できます",
  "Il file non è una tesi Folium valida.":
    "このファイルは有効な Folium の論文ではありません。",
  "Impostazioni":
    "設定",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "論文は印刷用に凍結されています。編集するにはロック解除コードが必要です。",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "サービスのキーはアプリを閉じるまでメモリにのみ保持されます。システムのキーリングが利用できません。",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "設定を読み込めなかったため、初期状態に戻しました。古いファイルは保存してあります。",
  "Lingua dell’interfaccia":
    "表示言語",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "ブラウザではサービスのキーは保存されません。",
  "Nuovo capitolo":
    "新しい章",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "ここで論文を書きます。最初の構成から印刷所に渡す原稿まで。",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "ブラウザで Folium を使用しています。ファイル、印刷、キーリングはデスクトップアプリでのみ利用できます。",
  "Tema: automatico":
    "テーマ：自動",
  "Tema: chiaro":
    "テーマ：ライト",
  "Tema: scuro":
    "テーマ：ダーク",
  "Ti diamo il benvenuto in Folium":
    "Folium へようこそ",
} satisfies Record<string, string>;
