export interface AccountInfo {
  signedIn: boolean;
  /** The first characters of the key; the key itself never reaches the page. */
  keyPrefix: string | null;
  baseUrl: string;
}
