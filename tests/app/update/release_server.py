"""A loopback HTTPS server for the release-check tests.

Usage: release_server.py CERT KEY ANSWERS
ANSWERS is a JSON file mapping request paths to {"status": int, "body": text}. The server
listens on 127.0.0.1 at a free port, prints "port N" once ready, then one line "GET <path>"
for every request it answers. Unknown paths get 404.
"""
import http.server
import json
import ssl
import sys


def main():
    cert, key, answers_file = sys.argv[1:4]
    with open(answers_file, encoding="utf-8") as f:
        answers = json.load(f)

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            print("GET " + self.path, flush=True)
            answer = answers.get(self.path, {"status": 404, "body": "missing"})
            body = answer["body"].encode("utf-8")
            self.send_response(answer["status"])
            if answer["status"] in (204, 304):
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
